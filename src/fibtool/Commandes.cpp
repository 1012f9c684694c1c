/*
 * Holds the table of fibtool's commands and the helpers for talking to the user about them. The
 * same rows feed the general help, the help of one command and the usage shown after bad
 * arguments, so a text is changed in one place. The other helpers finish standard output, take the
 * lock of a data folder and read a number from an argument. Messages about failures go to standard
 * error, which keeps standard output for results, and the int results are 0 for success, 1 for
 * output that could not be written and 2 for bad arguments.
 */
#include "fibtool/Commandes.h"

#include <array>
#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "store/ErreurES.h"
#include "store/Verrou.h"

namespace {

// One row per command, in the order --help lists them.
const std::array<Commande, 8> liste{{
    {"controle", "les constats des contrôles des deux pages et l'état de chaque fiche",
     "controle FICHIER [--ecrire [--sauvegardes N]] [--annee AAAA]",
     "Passe les treize contrôles des deux pages de saisie sur chaque fiche enregistrée,\n"
     "comme l'ouverture puis la sauvegarde de la fiche les passeraient, et écrit pour\n"
     "chacune, dans l'ordre du fichier, « Fiche N : » et l'état qu'elle aurait\n"
     "(0 complète, 1 incomplète, 2 à réviser ; une fiche annulée le reste), puis\n"
     "chaque constat : « section — nature : message », la nature étant erreur,\n"
     "avertissement, incomplet ou réponse implicite (le champ et son code).\n"
     "Les unités sont celles de l'en-tête du fichier.\n"
     "  --annee AAAA   l'année en cours des contrôles (par défaut l'année d'aujourd'hui)\n"
     "  --ecrire       enregistre dans le fichier l'état recalculé de chaque fiche, et\n"
     "                 lui seul ; les fiches annulées restent annulées ; seules les\n"
     "                 fiches dont l'état change sont réécrites, puis le fichier est\n"
     "                 mis sur le disque ; sur FIB.DAT, le journal FIB.JNL en garde\n"
     "                 une ligne, et la copie du jour est faite d'abord ; refusé tant\n"
     "                 que VIGIGLUCO est ouvert sur le dossier du fichier\n"
     "  --sauvegardes N  avec --ecrire : le nombre de copies du jour gardées\n"
     "                 (30 par défaut ; 0 : aucune copie)\n"},
    {"export", "les fiches en tableau : CSV, CSV pour tableur français, classeur XLSX",
     "export FICHIER [--excel | --xlsx SORTIE.xlsx] [--unites-reference] [--libelles] "
     "[--dictionnaire]",
     "Écrit une ligne par fiche enregistrée (colonne Fiche, puis un champ par colonne,\n"
     "dans l'ordre du fichier) ; une valeur vide donne une cellule vide. Chaque valeur\n"
     "de laboratoire est suivie de son unité, celle de l'en-tête du fichier (colonne\n"
     "Unite_<champ> : « mmol/l », « g/l »... ; vide quand le centre n'en a choisi aucune,\n"
     "« inconnue » pour un code inconnu). La date de la fiche est une date ISO\n"
     "(AAAA-MM-JJ), vide quand elle est vide ou impossible.\n"
     "  (sans option)        CSV sur la sortie standard : virgule, point décimal, UTF-8\n"
     "  --excel              CSV pour un tableur français : point-virgule, virgule\n"
     "                       décimale, UTF-8 avec BOM\n"
     "  --xlsx SORTIE.xlsx   un classeur avec des cellules typées (dates comprises), ligne\n"
     "                       d'en-tête figée avec un filtre, et une feuille « Dictionnaire »\n"
     "  --unites-reference   les valeurs saisies dans l'unité de remplacement converties dans\n"
     "                       l'unité de référence : glycémie g/l × 5,55, créatinine mg/l\n"
     "                       × 8,84, cholestérol et HDL g/l × 2,58, triglycérides g/l\n"
     "                       × 1,14 (le cholestérol et les triglycérides comme l'évaluation\n"
     "                       les classe)\n"
     "  --libelles           chaque code écrit comme le libellé des pages de saisie\n"
     "                       (« Homme », « Type 2 », « Oui < 12 mois »...), et RegDep en\n"
     "                       deux colonnes, Region et Departement\n"
     "  --dictionnaire       le dictionnaire des colonnes en CSV au lieu des fiches : nom,\n"
     "                       signification, type, unité, codes et libellés, conversion\n"},
    {"journal", "qui a changé quoi : le journal des enregistrements (FIB.JNL)",
     "journal [DOSSIER | FIB.JNL] [--fiche N]",
     "Écrit le journal d'un dossier de données (le dossier courant par défaut), ou le\n"
     "fichier journal nommé : pour chaque enregistrement d'une fiche, la date et\n"
     "l'heure, l'utilisateur, le numéro de la fiche, puis chaque champ changé avec\n"
     "son ancienne et sa nouvelle valeur (« Champ : ancienne → nouvelle ») ; une\n"
     "fiche créée donne ses champs remplis ; un changement de centre, une\n"
     "restauration ou « controle --ecrire » une ligne chacun. Une entrée marquée\n"
     "« non enregistrée » est celle d'un enregistrement que la fiche ne contient pas.\n"
     "  --fiche N   les seules entrées de la fiche N\n"},
    {"rapport", "le rapport d'un centre face à l'ensemble des centres : PDF ou tableau",
     "rapport --pool FICHIER... (--centre NUM [-o SORTIE.pdf | --csv] | --tous DOSSIER) "
     "[--type 0|1|2] [--annee AAAA]",
     "Compare un centre à l'ensemble des centres regroupés (un FICHIER par centre, chacun\n"
     "classé dans les unités de son en-tête ; deux fichiers d'un même centre, ou un\n"
     "fichier du centre 0, sont refusés). Pour chacun des neuf objectifs de l'écran\n"
     "« OBJECTIFS » et pour la part des fiches complètes : le taux du centre et son\n"
     "intervalle de confiance exact à 95 % (Clopper-Pearson), le taux de l'ensemble,\n"
     "le taux idéal, le rang du centre parmi les centres évaluables (des taux égaux\n"
     "partagent un rang) et sa position dans l'entonnoir (loi binomiale de n fiches au\n"
     "taux de l'ensemble : au-dessus ou au-dessous des limites à 95 % ou 99,8 %, ou\n"
     "dans les limites).\n"
     "  --centre NUM       le centre du rapport, l'un des centres regroupés\n"
     "  -o SORTIE.pdf      le PDF (A4) ; par défaut rapport-NUM.pdf\n"
     "  --csv              le tableau du rapport sur la sortie standard au lieu du PDF :\n"
     "                     objectif;c;n;taux;ic95_bas;ic95_haut;taux_ensemble;ideal;\n"
     "                     rang;centres;position (taux en %, virgule décimale)\n"
     "  --tous DOSSIER     un PDF pour chaque centre, DOSSIER/rapport-NUM.pdf\n"
     "  --type 0|1|2       les types de diabète : 0 tous (par défaut), 1 ou 2\n"
     "  --annee AAAA       l'année des âges (par défaut l'année d'aujourd'hui)\n"},
    {"restaure", "remet une copie (sauvegardes/FIB-AAAA-MM-JJ.DAT) à la place de FIB.DAT",
     "restaure COPIE [--donnees DOSSIER] [--autre-centre]",
     "Remplace FIB.DAT du dossier de données (le dossier courant par défaut) par la\n"
     "COPIE, un fichier ou le nom d'une copie du dossier « sauvegardes » tel que\n"
     "« fibtool sauvegardes » le donne. Refuse tant que VIGIGLUCO est ouvert sur ce\n"
     "dossier. Le FIB.DAT remplacé est d'abord gardé sous\n"
     "sauvegardes/FIB-AAAA-MM-JJ-HHMMSS.DAT ; la copie doit être un fichier de fiches\n"
     "lisible en entier et du même centre ; FIB.DAT est remplacé d'un bloc (écrit à\n"
     "côté, mis sur le disque, puis renommé) et le journal en garde une ligne.\n"
     "  --donnees DOSSIER   le dossier de données\n"
     "  --autre-centre      restaure aussi la copie d'un autre centre\n"},
    {"risques", "les facteurs de risques de chaque fiche, comme « RISQUES INDIVIDUELS »",
     "risques FICHIER",
     "Écrit une ligne par fiche enregistrée, dans l'ordre du fichier : le numéro de la\n"
     "fiche, le nombre de facteurs de risques, puis le libellé de chacun, séparés par\n"
     "des tabulations, comme les montre le parcours « RISQUES INDIVIDUELS ».\n"},
    {"sauvegardes", "les copies gardées du dossier de données : date, centre, fiches",
     "sauvegardes [--donnees DOSSIER]",
     "Écrit une ligne par fichier du dossier « sauvegardes » du dossier de données\n"
     "(le dossier courant par défaut) : son nom, sa date, son centre et son nombre\n"
     "de fiches, séparés par des tabulations. Ce sont les copies du jour\n"
     "(FIB-AAAA-MM-JJ.DAT, faites avant la première écriture de FIB.DAT de chaque\n"
     "jour, les 30 dernières gardées), les FIB.DAT remplacés par une restauration\n"
     "(FIB-AAAA-MM-JJ-HHMMSS.DAT) et les centres mis de côté.\n"
     "  --donnees DOSSIER   le dossier de données\n"},
    {"synthese", "les 264 lignes de la synthèse, d'un centre ou de plusieurs ensemble",
     "synthese [--pool [--csv [--excel]]] [--type 0|1|2] [--annee AAAA] FICHIER...",
     "Écrit les 264 lignes de la synthèse des fiches, celles de l'écran d'évaluation\n"
     "(rien quand aucune fiche n'est retenue). Chaque fichier est classé dans les\n"
     "unités de son en-tête.\n"
     "  --type 0|1|2   les types de diabète : 0 tous (par défaut), 1 le type 1, 2 le type 2\n"
     "  --annee AAAA   l'année des âges et des anciennetés (par défaut l'année d'aujourd'hui)\n"
     "  --pool         la synthèse de plusieurs centres ensemble, un FICHIER par centre,\n"
     "                 titrée « SYNTHESE des N FIB de K centres » ; sans --pool, un\n"
     "                 seul FICHIER\n"
     "  --csv          avec --pool : un tableau CSV de chaque ligne de résultat (bloc,\n"
     "                 classe, nombre et pourcentage de l'ensemble, puis de chaque\n"
     "                 centre, sous son numéro et ses unités) ; une ligne N (les fiches\n"
     "                 retenues) et, après chaque bloc de classes exclusives, une ligne\n"
     "                 « Non classées » (les fiches retenues qu'il ne classe pas)\n"
     "  --excel        avec --csv : point-virgule, virgule décimale, UTF-8 avec BOM\n"
     "Deux fichiers d'un même centre (un fichier et sa copie d'échange), ou un fichier\n"
     "du centre 0, ne sont pas regroupés.\n"},
}};

// Compares whole names, case included: "synthese" is found, "synth" and "Synthese" are not. The
// pointer returned leads into the table itself, so it stays valid and must not be freed; null
// means that no row has this name. strcmp needs a real string, so nom must not be null.
const Commande* Trouve(const char* nom) {
  for (const Commande& c : liste)
    if (std::strcmp(c.nom, nom) == 0) return &c;
  return nullptr;
}

}  // namespace

// A view of the table, not a copy: it can be kept as long as the program runs, and its order is
// the order of the rows.
std::span<const Commande> Commandes() { return liste; }

void AfficheAide(std::FILE* sortie) {
  std::fputs(
      "Usage : fibtool COMMANDE [OPTIONS] FICHIER\n"
      "Applique les règles de VIGIGLUCO à un fichier de fiches (FIB.DAT).\n\n"
      "Commandes :\n",
      sortie);
  // The name is padded to 12 columns so that the summaries line up. The longest name,
  // "sauvegardes", has 11 letters; one of more than 12 would push its own summary to the right.
  for (const Commande& c : Commandes()) std::fprintf(sortie, "  %-12s %s\n", c.nom, c.resume);
  std::fputs(
      "\nfibtool COMMANDE --help : l'aide d'une commande ; fibtool --help : cette aide ;\n"
      "fibtool --version : la version de l'outil.\n",
      sortie);
}

// The usage text begins with the command's name but without "fibtool", which is added here. The
// help text brings its own final newline. Both are passed as arguments and not as the format, so a
// percent sign in them, as in "95 %", is printed as it stands.
void AfficheAide(const Commande& c, std::FILE* sortie) {
  std::fprintf(sortie, "Usage : fibtool %s\n%s", c.usage, c.aide);
}

// Writes one line and returns 2, so that a caller can report and leave in a single return. With
// "risques" and "fichier manquant" it gives "fibtool risques : fichier manquant. Usage : fibtool
// risques FICHIER (fibtool risques --help)". A name that is not in the table is printed in place
// of the usage, since there is no row to take one from.
int MauvaisArguments(const char* nom, const std::string& raison) {
  const Commande* c = Trouve(nom);
  std::fprintf(stderr, "fibtool %s : %s. Usage : fibtool %s (fibtool %s --help)\n", nom,
               raison.c_str(), c ? c->usage : nom, nom);
  return 2;
}

// Ends the writing to standard output and returns 0 or 1. The flush matters even when every write
// succeeded: stdout is buffered, so a full disk may show only here. A caller passing false must do
// so right after the failed write, because another library call in between could change errno.
int FinSortie(bool ecrit) {
  int e = ecrit ? 0 : errno;  // a failed write leaves its reason there
  // Cleared so that whatever errno holds after the flush comes from the flush and not from an
  // older call. The write's own reason is already saved in e.
  errno = 0;
  const bool vide = std::fflush(stdout) == 0;
  // When both the write and the flush failed, the flush's reason is the one reported.
  if (!vide) e = errno;
  // ferror remembers a failed write that the caller did not notice. With ecrit true and a good
  // flush, e is then still 0 and the message says "écriture incomplète".
  if (vide && ecrit && !std::ferror(stdout)) return 0;
  // The temporary ErreurES lives until the whole fprintf call is over, so the text from what() can
  // still be read while it is printed.
  std::fprintf(stderr, "fibtool : la sortie n'a pas pu être écrite (%s)\n",
               e ? ErreurES(ErreurES::CodeSysteme(e)).what() : "écriture incomplète");
  return 1;
}

int EcritSortie(const std::string& texte) {
  // With an element size of 1, fwrite returns a number of bytes that can be compared with the
  // text's size. An empty text gives 0 on both sides and counts as written; zero bytes inside the
  // text are written too.
  const bool ecrit = std::fwrite(texte.data(), 1, texte.size(), stdout) == texte.size();
  return FinSortie(ecrit);
}

// Takes the folder's lock, or explains on standard error why it could not and returns null; the
// caller must then leave the folder alone. On success the caller owns the lock and has to keep the
// pointer for as long as it needs the folder, since dropping it destroys the lock. The text in
// avant ends the sentence after "quittez-le", for example "avant de restaurer".
std::unique_ptr<VerrouDossier> VerrouPour(const char* commande,
                                          const std::filesystem::path& dossier, const char* avant) {
  PriseVerrou prise = PrendVerrou(dossier);
  if (!prise.verrou) {
    const Detenteur& d = prise.autre;
    // The holder is named only when its machine is known, as in " (sur poste1, processus 4211)";
    // otherwise the sentence closes up without the parenthesis.
    const std::string qui =
        d.machine.empty() ? std::string()
                          : " (sur " + d.machine + ", processus " + std::to_string(d.pid) + ")";
    std::fprintf(stderr,
                 "fibtool %s : VIGIGLUCO est ouvert sur ce dossier de données%s ; quittez-le %s\n",
                 commande, qui.c_str(), avant);
  }
  // The move has to be written out: verrou is a member of prise, not a local variable, and a
  // unique_ptr cannot be copied. After a refusal it is simply null.
  return std::move(prise.verrou);
}

// Reads a whole decimal argument between min and max, both included. With limits 0 and 2, "1" is
// accepted, while "3", "2x" and an empty text are refused. valeur is written in each case, 3 for
// "3" and 2 for "2x", so it must be used only after a true result.
bool Nombre(const char* texte, long min, long max, long& valeur) {
  char* fin = nullptr;
  valeur = std::strtol(texte, &fin, 10);
  // The first test refuses an empty text, where fin also points at the final zero; the second
  // refuses leftover characters. A number too large for a long comes back from strtol as the
  // nearest limit, so it is refused only if max is below LONG_MAX, or min above LONG_MIN for a
  // negative one.
  return *texte && *fin == '\0' && valeur >= min && valeur <= max;
}

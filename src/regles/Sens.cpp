/*
 * Turns the stored codes and field names of a record into French text for display. One constant
 * table gives each field its caption, its fixed unit if it has one and its coding; a second set of
 * small tables gives the labels of each coding, code by code. A caller takes a field's row from
 * SensDe, then passes the row's coding to LibelleBrut to read one code, or to CodeNumero to walk
 * through the codes on offer. All of it is constant data, so the calls need no set-up and no
 * particular order, and the texts of these tables stay valid for the whole run.
 */
#include "regles/Sens.h"

#include <span>
#include <utility>

#include "regles/TablesRegions.h"

namespace {

using enum Codage;

// One row per field: name, caption, unit, coding. Rows are found by name, so their order carries
// no meaning for the lookup, but a name given twice would only ever yield its first row. Aucun
// marks a value that is shown as it is, without a label. The RegDep value packs two numbers:
// region 11 and département 75 give 11 × 256 + 75 = 2891.
constexpr SensChamp Sens[] = {
    {"CodeFib", "code de fiche (33)", nullptr, Aucun},
    {"NumCentre", "numéro du centre", nullptr, Aucun},
    {"NumFib", "numéro de la fiche (FIB n°)", nullptr, Aucun},
    {"DateFib", "date de la fiche", nullptr, Aucun},
    {"InitNom", "initiale du nom (N)", nullptr, Aucun},
    {"MoisNais", "mois de naissance (Naiss. mois)", nullptr, Aucun},
    {"AnNais", "année de naissance (An)", nullptr, Aucun},
    {"Sexe", "sexe", nullptr, Sexe},
    {"TypeDiab", "type de diabète", nullptr, Type},
    {"AnDiab", "année de découverte du diabète (Diabète)", nullptr, Aucun},
    {"AnCompr", "année du début des comprimés (Comprimés)", nullptr, Aucun},
    {"AnInsul", "année du début de l'insuline (Insuline)", nullptr, Aucun},
    {"ModeSoin", "mode de prise en charge", nullptr, Mode},
    {"Motif", "motif principal (1 Motif)", nullptr, Motif},
    {"GrossNormal", "grossesses : enfant normal", nullptr, Aucun},
    {"GrossFC", "grossesses : fausse couche (F.C.)", nullptr, Aucun},
    {"GrossMalf", "grossesses : malformation", nullptr, Aucun},
    {"GrossMort", "grossesses : mort périnatale", nullptr, Aucun},
    {"DiabFamille", "diabète familial", nullptr, Coche},
    {"Tabac", "tabac", nullptr, OuiNon},
    {"Alcool", "alcool", nullptr, OuiNon},
    {"AutoSurv", "autosurveillance", nullptr, OuiNon},
    {"NbCig", "cigarettes / jour", "cigarettes / jour", Aucun},
    {"AlcoolSem", "alcool, gr / semaine", "g / semaine", Aucun},
    {"GlycSem", "autosurveillance : glycémies par semaine", "par semaine", Aucun},
    {"UrineSem", "autosurveillance : glycosurie/cétonurie par semaine", "par semaine", Aucun},
    {"EducAlim", "éducation : alimentation", nullptr, OuiNon},
    {"EducPieds", "éducation : soins pieds", nullptr, OuiNon},
    {"EducCompl", "éducation : complications", nullptr, OuiNon},
    {"EducAutoSurv", "éducation : autosurveillance", nullptr, OuiNon},
    {"EducHypo", "éducation : hypoglycémies", nullptr, OuiNon},
    {"EducInsul", "éducation : ajust. insuline", nullptr, OuiNon},
    {"Association", "membre d'une association de diabétiques", nullptr, OuiNon},
    {"AJeun", "lipides à jeun", nullptr, OuiNon},
    {"Poids", "poids", "kg", Aucun},
    {"Taille", "taille", "cm", Aucun},
    {"TourTaille", "tour de taille (T.Taille)", "cm", Aucun},
    {"TourHanches", "tour de hanches (T.hanches)", "cm", Aucun},
    {"TASyst", "tension artérielle systolique", nullptr, Aucun},
    {"TADiast", "tension artérielle diastolique", nullptr, Aucun},
    {"Libre66", "réservé (0)", nullptr, Aucun},
    {"GlyJeun", "glycémie à jeun (Gly.jeun)", nullptr, Aucun},
    {"HbA1c", "HbA1c", "%", Aucun},
    {"Fructosamine", "fructosamine (Fructos.)", nullptr, Aucun},
    {"Creatinine", "créatinine", nullptr, Aucun},
    {"Microalb", "microalbuminurie", "mg/j", Aucun},
    {"Proteinurie", "protéinurie", "g/j", Aucun},
    {"Cholesterol", "cholestérol total", nullptr, Aucun},
    {"HDL", "HDL cholestérol", nullptr, Aucun},
    {"Triglycerides", "triglycérides", nullptr, Aucun},
    {"Cecite", "cécité", nullptr, Evenement},
    {"Infarctus", "infarctus", nullptr, Evenement},
    {"AVC", "AVC", nullptr, Evenement},
    {"InsufRenale", "insuffisance rénale", nullptr, Evenement},
    {"AmputSup", "amputation > cheville", nullptr, Evenement},
    {"AmputInf", "amputation < cheville", nullptr, Evenement},
    {"HypoTAOrtho", "symptôme : hypo TA ortho", nullptr, OuiNon},
    {"Angor", "symptôme : angor", nullptr, OuiNon},
    {"Anerection", "symptôme : anérection", nullptr, OuiNon},
    {"NeuroPeri", "symptôme : neuropathie péri.", nullptr, OuiNon},
    {"Claudication", "symptôme : claudication", nullptr, OuiNon},
    {"ExamYeux", "examen des yeux < 12 mois", nullptr, OuiNon},
    {"ODPhotocoag", "oeil droit : photocoagulation", nullptr, OuiNon},
    {"ODVitrectomie", "oeil droit : vitrectomie", nullptr, OuiNon},
    {"ODCataracte", "oeil droit : cataracte", nullptr, OuiNon},
    {"ODRetineVue", "oeil droit : rétine vue", nullptr, OuiNon},
    {"ODMaculo", "oeil droit : maculopathie", nullptr, OuiNon},
    {"ODRetino", "oeil droit : rétinopathie", nullptr, OuiNon},
    {"ODNonProlif", "oeil droit : rétinopathie non proliférante", nullptr, OuiNon},
    {"ODPreProlif", "oeil droit : rétinopathie préproliférante", nullptr, OuiNon},
    {"ODProlif", "oeil droit : rétinopathie proliférante", nullptr, OuiNon},
    {"ODAcuite", "oeil droit : acuité visuelle", "/10", Aucun},
    {"OGPhotocoag", "oeil gauche : photocoagulation", nullptr, OuiNon},
    {"OGVitrectomie", "oeil gauche : vitrectomie", nullptr, OuiNon},
    {"OGCataracte", "oeil gauche : cataracte", nullptr, OuiNon},
    {"OGRetineVue", "oeil gauche : rétine vue", nullptr, OuiNon},
    {"OGMaculo", "oeil gauche : maculopathie", nullptr, OuiNon},
    {"OGRetino", "oeil gauche : rétinopathie", nullptr, OuiNon},
    {"OGNonProlif", "oeil gauche : rétinopathie non proliférante", nullptr, OuiNon},
    {"OGPreProlif", "oeil gauche : rétinopathie préproliférante", nullptr, OuiNon},
    {"OGProlif", "oeil gauche : rétinopathie proliférante", nullptr, OuiNon},
    {"OGAcuite", "oeil gauche : acuité visuelle", "/10", Aucun},
    {"ExamPieds", "examen des pieds < 12 mois", nullptr, OuiNon},
    {"EtatFib", "état de la fiche", nullptr, Etat},
    {"PGVibra", "pied gauche : sensib. vibratoire normale", nullptr, OuiNon},
    {"PGDoul", "pied gauche : sensib. douloureuse normale", nullptr, OuiNon},
    {"PGPouls", "pied gauche : pouls présents", nullptr, OuiNon},
    {"PGUlcCicat", "pied gauche : ulcère cicatrisé", nullptr, OuiNon},
    {"PGUlcAigu", "pied gauche : ulcère aigu", nullptr, OuiNon},
    {"PGPontage", "pied gauche : pontage / angioplastie", nullptr, OuiNon},
    {"PDVibra", "pied droit : sensib. vibratoire normale", nullptr, OuiNon},
    {"PDDoul", "pied droit : sensib. douloureuse normale", nullptr, OuiNon},
    {"PDPouls", "pied droit : pouls présents", nullptr, OuiNon},
    {"PDUlcCicat", "pied droit : ulcère cicatrisé", nullptr, OuiNon},
    {"PDUlcAigu", "pied droit : ulcère aigu", nullptr, OuiNon},
    {"PDPontage", "pied droit : pontage / angioplastie", nullptr, OuiNon},
    {"NbHypo", "hypoglycémies sévères < 12 mois", nullptr, Aucun},
    {"NbHyper", "hyperglycémies sévères < 12 mois", nullptr, Aucun},
    {"JHosp", "jours de maladie en hospitalisation (Hosp.)", "jours / an", Aucun},
    {"JHorsHosp", "jours de maladie hors hospitalisation (Hors hosp.)", "jours / an", Aucun},
    {"InjAvant", "nb inj/jour avant", nullptr, Aucun},
    {"InjApres", "nb inj/jour après", nullptr, Aucun},
    {"Stylo", "stylo", nullptr, OuiNon},
    {"Regime", "régime seul", nullptr, AvantApres},
    {"AnBiguan", "année du début des biguanides", nullptr, Aucun},
    {"AnSulfam", "année du début des sulfamides", nullptr, Aucun},
    {"AnInibGluco", "année du début des inhibiteurs des glucosidases", nullptr, Aucun},
    {"AnThiazo", "année du début des thiazolidinediones", nullptr, Aucun},
    {"Biguan", "biguanides", nullptr, AvantApres},
    {"Sulfam", "sulfamides", nullptr, AvantApres},
    {"InibGluco", "inib glucosidase", nullptr, AvantApres},
    {"Thiazo", "thiazolidinediones", nullptr, AvantApres},
    {"InsAnalogue", "insuline : analogue", nullptr, AvantApres},
    {"InsRapide", "insuline : rapide", nullptr, AvantApres},
    {"InsNPH", "insuline : NPH", nullptr, AvantApres},
    {"InsMelange", "insuline : mélanges fixes", nullptr, AvantApres},
    {"InsLente", "insuline : lente", nullptr, AvantApres},
    {"InsPompe", "insuline pompe", nullptr, AvantApres},
    {"TrHTA", "traitement associé : HTA", nullptr, AvantApres},
    {"TrInsufCard", "traitement associé : insuf. card.", nullptr, AvantApres},
    {"TrCardIsch", "traitement associé : card. ischém.", nullptr, AvantApres},
    {"TrDyslip", "traitement associé : dyslipidémie", nullptr, AvantApres},
    {"TrNephro", "traitement associé : néphropathie", nullptr, AvantApres},
    {"TrNeuro", "traitement associé : neuro.", nullptr, AvantApres},
    {"TrAutre", "traitement associé : autre", nullptr, AvantApres},
    {"StructSoins", "structure de soins du centre", nullptr, Structure},
    {"RegDep", "région × 256 + département du centre", nullptr, RegDep},
    {"Libre190", "réservé (0)", nullptr, Aucun},
};

// The labels of the short codings, code by code.
using Paire = std::pair<int, const char*>;
// The table names here must differ from the enumerators of Codage (Oui against OuiNon, Sexes
// against Sexe), because the using enum above brings those into the same scope.
constexpr Paire Oui[] = {{1, "Oui"}, {2, "Non"}};
// Only the ticked state has a label; any other code of a Coche field yields null.
constexpr Paire Cochee[] = {{1, "Oui"}};
// Code 3 is both, which is why the synthesis counts it in its "avant" blocks as well as in its
// "après" blocks.
constexpr Paire AvantEtApres[] = {{1, "Avant"}, {2, "Après"}, {3, "Avant et après"}};
// Here 2 still means yes, and no is 4, unlike the OuiNon coding where 2 is "Non". A reader of
// these fields cannot share a test for "Non" with the yes/no fields.
constexpr Paire Evenements[] = {
    {1, "Oui < 12 mois"}, {2, "Oui ancien"}, {3, "Oui < 12 mois et ancien"}, {4, "Non"}};
constexpr Paire Sexes[] = {{1, "Homme"}, {2, "Femme"}};
constexpr Paire Types[] = {{1, "Type 1"}, {2, "Type 2"}, {3, "Autre"}};
constexpr Paire Modes[] = {{1, "Consultation"}, {2, "Hospitalisation"}};
// The codes 1 to 7 and their wording match the Motif classes of the synthesis; a change on one
// side has to be made on the other.
constexpr Paire Motifs[] = {{1, "Surveillance"}, {2, "Déséquilibre"}, {3, "Complication"},
                            {4, "Urgence"},      {5, "Diag. récent"}, {6, "Grossesse"},
                            {7, "Autre"}};
// The one table here that labels 0, and the one with a gap: 255 comes straight after 2. Its codes
// therefore cannot serve as indexes, which is why each label is stored beside its code.
constexpr Paire Etats[] = {{0, "Complète"}, {1, "Incomplète"}, {2, "À réviser"}, {255, "Annulée"}};

// Gives tables of different lengths one common type. The span only points at the constant arrays
// above, so it can be returned and kept freely.
std::span<const Paire> Paires(Codage c) {
  switch (c) {
    case OuiNon: return Oui;
    case Coche: return Cochee;
    case AvantApres: return AvantEtApres;
    case Evenement: return Evenements;
    case Sexe: return Sexes;
    case Type: return Types;
    case Mode: return Modes;
    case Motif: return Motifs;
    case Etat: return Etats;
    // Aucun, Structure and RegDep end here with an empty span, over which a loop simply does
    // nothing. A coding added to the enum without a case of its own would also land here and have
    // no labels.
    default: return {};
  }
}

}  // namespace

// Scans the table from the top. The reference returned is to static data, so callers may keep it,
// and there is no null to handle: an unknown name gets a neutral row whose coding, Aucun, makes
// LibelleBrut return null for every code.
const SensChamp& SensDe(std::string_view nom) {
  // The comparison is on the text, whole and case-sensitive: "Type" does not find "TypeDiab".
  for (const SensChamp& s : Sens)
    if (nom == s.nom) return s;
  // Static because a reference to it leaves the function; an ordinary local would be gone by the
  // time the caller read it.
  static const SensChamp inconnu{"", "", nullptr, Aucun};
  return inconnu;
}

// For example Evenement with 3 gives "Oui < 12 mois et ancien", and OuiNon with 255 gives null.
// Callers must test for null before using the result as a text.
const char* LibelleBrut(Codage c, int code) {
  // Structure codes run from 1 to 5 while the array starts at 0, so code 1 reads element 0 and
  // code 5 element 4. The range test comes first, so that 0 or 6 gives null instead of reading
  // outside those five.
  if (c == Structure) return code >= 1 && code <= 5 ? Structures[code - 1].texte : nullptr;
  // Searches by the stored code, not by position: Etat with 255 matches the fourth pair, and Etat
  // with 3 matches none.
  for (const auto& [v, t] : Paires(c))
    if (v == code) return t;
  return nullptr;
}

// Here k is a rank from 0, not a code. A caller raises it until the result is false: for Etat,
// ranks 0 to 3 give codes 0, 1, 2 and 255, and rank 4 ends the walk.
bool CodeNumero(Codage c, int k, int& code, const char*& libelle) {
  const std::span<const Paire> p = Paires(c);
  // A refused rank leaves code and libelle untouched, so they mean something only after a true
  // result. With an empty table even rank 0 is refused.
  if (k < 0 || static_cast<std::size_t>(k) >= p.size()) return false;
  code = p[static_cast<std::size_t>(k)].first;
  libelle = p[static_cast<std::size_t>(k)].second;
  return true;
}

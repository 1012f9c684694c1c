// fibtool controle: the thirteen section checks of both entry pages on every stored
// record, as opening and saving it would run them (regles/Controles.h), with no page;
// with --ecrire, the quality states they give stored in the file.

#include <QDate>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "fibtool/Commandes.h"
#include "fibtool/Fichier.h"
#include "regles/Champs.h"
#include "regles/Controles.h"
#include "regles/Entete.h"
#include "store/Journal.h"
#include "store/Sauvegardes.h"

namespace {

const char* NomNature(Nature n) {
  switch (n) {
    case Nature::Erreur: return "erreur";
    case Nature::Avertissement: return "avertissement";
    case Nature::Incomplet: return "incomplet";
    case Nature::Implique: return "réponse implicite";
  }
  return "?";
}

// The name of a one-byte field, found by its place in the record.
const char* NomChamp(uint8_t FibRec::*champ) {
  static const FibRec r{};
  const auto position =
      static_cast<std::size_t>(reinterpret_cast<const unsigned char*>(&(r.*champ)) -
                               reinterpret_cast<const unsigned char*>(&r));
  for (const Champ& c : ChampsFib())
    if (c.position == position) return c.nom;
  return "?";
}

std::string Etat(uint8_t etat) {
  static const char* const noms[] = {"complète", "incomplète", "à réviser"};
  return std::to_string(etat) + ' ' + (etat < 3 ? noms[etat] : "?");
}

// One record: its heading, then one line per finding, in the order the checks meet them.
// `apres` is the record as the checks leave it.
void Rapporte(std::string& s, long n, const FibRec& r, const FibRec& apres,
              const std::vector<ConstatsBande>& constats, uint8_t etat, bool arrete) {
  s += "Fiche " + std::to_string(n) + " : ";
  if (arrete) s += "contrôles arrêtés, état " + std::to_string(r.EtatFib) + " gardé";
  else if (r.EtatFib == 255)
    s += "annulée, état 255 gardé (les constats donneraient " + Etat(etat) + ')';
  else s += "état " + Etat(etat);
  s += '\n';
  for (const ConstatsBande& b : constats) {
    const char* section = NomSection(b.bande);
    auto ligne = [&](const char* nature, const std::string& texte) {
      s.append("  ").append(section ? section : b.bande).append(" — ").append(nature);
      s.append(" : ").append(texte).append("\n");
    };
    for (const Constat& k : b.constats.liste) {
      if (k.nature == Nature::Implique)
        ligne(NomNature(k.nature),
              std::string(NomChamp(k.champ)) + " = " + std::to_string(apres.*k.champ));
      else ligne(NomNature(k.nature), k.texte.toStdString());
    }
    if (b.constats.echec) ligne("erreur", b.constats.echec->Message().toStdString());
  }
}

// Standard output in large blocks.
void Ecrit(std::string& s) {
  std::fwrite(s.data(), 1, s.size(), stdout);
  s.clear();
}

}  // namespace

int LanceControle(int argc, char** argv) {
  Contexte contexte;
  contexte.anCour = static_cast<int16_t>(QDate::currentDate().year());
  bool ecrire = false;
  long garder = SauvegardesParDefaut;
  const char* chemin = nullptr;
  for (int i = 0; i < argc; ++i) {
    long v = 0;
    if (std::strcmp(argv[i], "--ecrire") == 0) {
      ecrire = true;
    } else if (std::strcmp(argv[i], "--annee") == 0) {
      if (i + 1 >= argc || !Nombre(argv[++i], 1, 9999, v))
        return MauvaisArguments("controle", "l'année s'écrit AAAA");
      contexte.anCour = static_cast<int16_t>(v);
    } else if (std::strcmp(argv[i], "--sauvegardes") == 0) {
      if (i + 1 >= argc || !Nombre(argv[++i], 0, 100000, garder))
        return MauvaisArguments("controle", "--sauvegardes attend un nombre de copies");
    } else if (argv[i][0] == '-' || chemin) {
      return MauvaisArguments("controle", std::string("argument inattendu « ") + argv[i] + " »");
    } else {
      chemin = argv[i];
    }
  }
  if (!chemin) return MauvaisArguments("controle", "il manque le FICHIER");

  FichierFiches fichier;
  if (!fichier.Ouvre(chemin, ecrire)) return 2;
  contexte.unites = UnitesDe(fichier.Entete());
  std::string sortie;
  // The records whose state changes, with that state: written once all are read.
  std::vector<std::pair<long, FibRec>> changees;
  std::size_t ecrites = 0;
  try {
    for (long n = 1; n <= fichier.Nombre(); ++n) {
      const FibRec& r = fichier.Lit(n);
      FibRec apres;
      const auto constats = ConstatsFiche(r, contexte, &apres);
      const uint8_t etat = EtatFiche(constats);
      // A box the checks cannot read stops the save too: nothing would be stored.
      const bool arrete = !constats.empty() && constats.back().constats.echec.has_value();
      Rapporte(sortie, n, r, apres, constats, etat, arrete);
      if (sortie.size() >= std::size_t{1} << 20) Ecrit(sortie);
      if (ecrire && !arrete && r.EtatFib != 255 && r.EtatFib != etat) {
        FibRec m = r;
        m.EtatFib = etat;
        changees.emplace_back(n, m);
      }
    }
    if (ecrire) {
      const std::filesystem::path fichierFib(chemin);
      if (fichierFib.filename() == "FIB.DAT") {
        const std::filesystem::path dossier =
            fichierFib.has_parent_path() ? fichierFib.parent_path() : ".";
        // The day's copy first; one that fails is said and the states are still written.
        if (!changees.empty()) {
          try {
            FaitCopieDuJour(dossier, AujourdHui(), static_cast<int>(garder));
          } catch (const ErreurES& e) {
            std::fprintf(stderr, "fibtool : %s\n", e.what());
          }
        }
        AjouteAuJournal(dossier / NomJournal,
                        Evenement("controle --ecrire : " + std::to_string(changees.size()) +
                                  (changees.size() > 1 ? " états recalculés réécrits"
                                                       : " état recalculé réécrit")));
      }
      for (const auto& [n, r] : changees) {
        fichier.Ecrit(n, r);
        ++ecrites;
      }
      fichier.Termine();
      sortie += "États enregistrés : " + std::to_string(changees.size()) + " fiche" +
                (changees.size() > 1 ? "s" : "") + " réécrite" + (changees.size() > 1 ? "s" : "") +
                '\n';
    }
  } catch (const ErreurES& e) {
    // Each record is written whole: those before the failure hold their new state.
    if (ecrites > 0)
      std::fprintf(stderr, "fibtool : %s : %s (%zu états sur %zu écrits avant l'erreur)\n", chemin,
                   e.what(), ecrites, changees.size());
    else std::fprintf(stderr, "fibtool : %s : %s\n", chemin, e.what());
    return 2;
  }
  Ecrit(sortie);
  return std::fflush(stdout) == 0 ? 0 : 1;
}

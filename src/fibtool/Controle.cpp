// fibtool controle: the thirteen section checks of both entry pages on every stored
// record, as opening and saving it would run them (regles/Controles.h), with no page;
// with --ecrire, the quality states they give stored in the file. The records are
// checked on several threads, their reports written in slot order.

#include <QDate>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "fibtool/Commandes.h"
#include "fibtool/EnOrdre.h"
#include "fibtool/Fichier.h"
#include "regles/Controles.h"
#include "regles/Entete.h"
#include "regles/RapportControle.h"
#include "store/Journal.h"
#include "store/Sauvegardes.h"
#include "store/Verrou.h"

namespace {
// The folder of a file named on the command line.
std::filesystem::path DossierDe(const char* chemin) {
  const std::filesystem::path f(chemin);
  return f.has_parent_path() ? f.parent_path() : ".";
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

  // Writing, the program's own lock on the file's folder is held from before the
  // records are read: no program of that folder changes a record meanwhile, whose
  // change the rewritten record would undo.
  std::unique_ptr<VerrouDossier> verrou;
  if (std::error_code ec; ecrire && std::filesystem::is_directory(DossierDe(chemin), ec)) {
    verrou = VerrouPour("controle", DossierDe(chemin), "avant d'enregistrer les états");
    if (!verrou) return 2;
  }
  FichierFiches fichier;
  if (!fichier.Ouvre(chemin, ecrire)) return 2;
  contexte.unites = UnitesDe(fichier.Entete());
  // The records whose state changes, with that state, block by block: written once
  // all are read.
  std::vector<std::vector<std::pair<long, FibRec>>> changees(
      static_cast<std::size_t>(BlocsPour(fichier.Nombre())));
  std::size_t ecrites = 0, aEcrire = 0;
  bool ecrit = true;
  try {
    ecrit = TraiteEnOrdre(
        fichier, stdout, [] { return std::vector<ConstatsBande>(); },
        [&](std::vector<ConstatsBande>& constats, long bloc, long premier,
            std::span<const FibRec> fiches, std::string& sortie) {
          auto& aChanger = changees[static_cast<std::size_t>(bloc)];
          // Room for the block's text at once, 4 KiB a record (a record's lines rarely
          // pass 3): the text seldom moves while it grows, and the room not written is
          // never touched.
          sortie.reserve(sortie.size() + fiches.size() * 4096);
          for (std::size_t i = 0; i < fiches.size(); ++i) {
            const long n = premier + static_cast<long>(i);
            const FibRec& r = fiches[i];
            FibRec apres;
            ConstatsFiche(r, contexte, constats, &apres);
            RapporteFiche(sortie, n, r, apres, constats);
            // A box the checks cannot read stops the save too: nothing would be stored.
            if (!ecrire || r.EtatFib == 255 || Arretes(constats)) continue;
            const uint8_t etat = EtatFiche(constats);
            if (r.EtatFib != etat) {
              FibRec m = r;
              m.EtatFib = etat;
              aChanger.emplace_back(n, m);
            }
          }
        });
    if (ecrire) {
      for (const auto& bloc : changees) aEcrire += bloc.size();
      const std::filesystem::path fichierFib(chemin);
      if (fichierFib.filename() == "FIB.DAT") {
        const std::filesystem::path dossier = DossierDe(chemin);
        // The day's copy first; one that fails is said and the states are still written.
        if (aEcrire > 0) {
          try {
            FaitCopieDuJour(dossier, AujourdHui(), static_cast<int>(garder));
          } catch (const ErreurES& e) {
            std::fprintf(stderr, "fibtool : %s\n", e.what());
          }
        }
        AjouteAuJournal(
            dossier / NomJournal,
            Evenement("controle --ecrire : " + std::to_string(aEcrire) +
                      (aEcrire > 1 ? " états recalculés réécrits" : " état recalculé réécrit")));
      }
      for (const auto& bloc : changees)
        for (const auto& [n, r] : bloc) {
          fichier.Ecrit(n, r);
          ++ecrites;
        }
      fichier.Termine();
      std::string fin = "États enregistrés : " + std::to_string(aEcrire) + " fiche" +
                        (aEcrire > 1 ? "s" : "") + " réécrite" + (aEcrire > 1 ? "s" : "") + '\n';
      ecrit = std::fwrite(fin.data(), 1, fin.size(), stdout) == fin.size() && ecrit;
    }
  } catch (const ErreurES& e) {
    // Each record is written whole: those before the failure hold their new state.
    if (ecrites > 0)
      std::fprintf(stderr, "fibtool : %s : %s (%zu états sur %zu écrits avant l'erreur)\n", chemin,
                   e.what(), ecrites, aEcrire);
    else std::fprintf(stderr, "fibtool : %s : %s\n", chemin, e.what());
    return 2;
  }
  return FinSortie(ecrit);
}

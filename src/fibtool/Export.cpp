// fibtool export: the stored records as a table (CSV, the French spreadsheet
// dialect, or a typed spreadsheet file).

#include <dlfcn.h>
#include <xlsxwriter.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <type_traits>
#include <vector>

#include "fibtool/Commandes.h"
#include "fibtool/Fichier.h"
#include "regles/Export.h"

namespace {

int EcritTexte(FichierFiches& f, Dialecte d) {
  ExportTexte exp(d);
  std::string entete;
  exp.Entete(entete);
  std::fwrite(entete.data(), 1, entete.size(), stdout);
  constexpr std::size_t Bloc = 1 << 20;
  std::vector<char> tampon(Bloc + ExportTexte::LigneMax);
  char* p = tampon.data();
  for (long n = 1; n <= f.Nombre(); ++n) {
    p = exp.Ligne(p, n, f.Lit(n));
    if (static_cast<std::size_t>(p - tampon.data()) >= Bloc) {
      std::fwrite(tampon.data(), 1, p - tampon.data(), stdout);
      p = tampon.data();
    }
  }
  std::fwrite(tampon.data(), 1, p - tampon.data(), stdout);
  return std::fflush(stdout) == 0 ? 0 : 1;
}

// libxlsxwriter, with the zip, zlib and crypto libraries it needs, is loaded for
// --xlsx only: linked, it would slow every start of the tool by about a millisecond.
struct Xlsx {
  decltype(&::workbook_new_opt) workbook_new_opt;
  decltype(&::workbook_add_worksheet) workbook_add_worksheet;
  decltype(&::worksheet_write_string) worksheet_write_string;
  decltype(&::worksheet_write_number) worksheet_write_number;
  decltype(&::worksheet_freeze_panes) worksheet_freeze_panes;
  decltype(&::workbook_close) workbook_close;
  decltype(&::lxw_strerror) lxw_strerror;
};

// The library's functions, or null (said on standard error) when it cannot be loaded.
const Xlsx* ChargeXlsx() {
  static const Xlsx* const xlsx = []() -> const Xlsx* {
    void* h = dlopen("libxlsxwriter.so." LXW_SOVERSION, RTLD_NOW | RTLD_LOCAL);
    static Xlsx x;
    auto lie = [h](auto& f, const char* nom) {
      f = h ? reinterpret_cast<std::remove_reference_t<decltype(f)>>(dlsym(h, nom)) : nullptr;
      return f != nullptr;
    };
    if (lie(x.workbook_new_opt, "workbook_new_opt") &&
        lie(x.workbook_add_worksheet, "workbook_add_worksheet") &&
        lie(x.worksheet_write_string, "worksheet_write_string") &&
        lie(x.worksheet_write_number, "worksheet_write_number") &&
        lie(x.worksheet_freeze_panes, "worksheet_freeze_panes") &&
        lie(x.workbook_close, "workbook_close") && lie(x.lxw_strerror, "lxw_strerror"))
      return &x;
    const char* raison = dlerror();
    std::fprintf(stderr, "fibtool : impossible de charger la bibliothèque libxlsxwriter (%s)\n",
                 raison ? raison : "symbole manquant");
    return nullptr;
  }();
  return xlsx;
}

int EcritClasseur(FichierFiches& f, const char* sortie) {
  // The library creates the workbook only when it closes it, and then speaks English:
  // a name that cannot be written is told first, in French, and nothing is left there.
  std::error_code ec;
  const bool existait = std::filesystem::exists(sortie, ec);
  if (std::FILE* essai = std::fopen(sortie, "ab")) {
    std::fclose(essai);
    if (!existait) std::filesystem::remove(sortie, ec);
  } else {
    std::fprintf(stderr, "fibtool : %s : impossible de créer le classeur\n", sortie);
    return 2;
  }
  const Xlsx* const x = ChargeXlsx();
  if (!x) return 2;
  lxw_workbook_options options{};
  options.constant_memory = LXW_TRUE;
  lxw_workbook* classeur = x->workbook_new_opt(sortie, &options);
  if (!classeur) {
    std::fprintf(stderr, "fibtool : %s : impossible de créer le classeur\n", sortie);
    return 2;
  }
  lxw_worksheet* feuille = x->workbook_add_worksheet(classeur, "Fiches");
  x->worksheet_write_string(feuille, 0, 0, "Fiche", nullptr);
  lxw_col_t col = 1;
  for (const Champ& c : ChampsFib()) x->worksheet_write_string(feuille, 0, col++, c.nom, nullptr);
  x->worksheet_freeze_panes(feuille, 1, 0);
  for (long n = 1; n <= f.Nombre(); ++n) {
    const FibRec& r = f.Lit(n);
    const auto ligne = static_cast<lxw_row_t>(n);
    x->worksheet_write_number(feuille, ligne, 0, static_cast<double>(n), nullptr);
    col = 1;
    for (const Champ& c : ChampsFib()) {
      const Cellule cell = CelluleDe(c, r);
      if (cell.sorte == Cellule::Sorte::Nombre)
        x->worksheet_write_number(feuille, ligne, col, cell.nombre, nullptr);
      else if (cell.sorte == Cellule::Sorte::Texte)
        x->worksheet_write_string(feuille, ligne, col, cell.texte.c_str(), nullptr);
      ++col;
    }
  }
  if (lxw_error e = x->workbook_close(classeur); e != LXW_NO_ERROR) {
    std::fprintf(stderr, "fibtool : %s : échec de l'écriture du classeur (%s)\n", sortie,
                 x->lxw_strerror(e));
    return 2;
  }
  return 0;
}

}  // namespace

int LanceExport(int argc, char** argv) {
  const char* fichier = nullptr;
  const char* xlsx = nullptr;
  bool excel = false;
  for (int i = 0; i < argc; ++i) {
    if (std::strcmp(argv[i], "--excel") == 0) {
      excel = true;
    } else if (std::strcmp(argv[i], "--xlsx") == 0) {
      if (i + 1 >= argc)
        return MauvaisArguments("export", "il manque le nom du classeur après --xlsx");
      xlsx = argv[++i];
    } else if (argv[i][0] == '-' || fichier) {
      return MauvaisArguments("export", std::string("argument inattendu « ") + argv[i] + " »");
    } else {
      fichier = argv[i];
    }
  }
  if (!fichier) return MauvaisArguments("export", "il manque le FICHIER");
  if (excel && xlsx) return MauvaisArguments("export", "--excel et --xlsx ne vont pas ensemble");
  FichierFiches f;
  if (!f.Ouvre(fichier)) return 2;
  try {
    return xlsx ? EcritClasseur(f, xlsx) : EcritTexte(f, excel ? Dialecte::Excel : Dialecte::Csv);
  } catch (const ErreurES& e) {
    std::fprintf(stderr, "fibtool : %s : %s\n", fichier, e.what());
    return 2;
  }
}

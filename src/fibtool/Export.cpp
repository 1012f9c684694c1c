// fibtool export: the stored records as a table (CSV, the French spreadsheet
// dialect, or a typed spreadsheet file), with labels and the dictionary: the
// command whole, its text tables written as ExportCsv.cpp writes them.

#include <dlfcn.h>
#include <xlsxwriter.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <type_traits>
#include <vector>

#include "fibtool/Commandes.h"
#include "fibtool/Export.h"
#include "fibtool/Fichier.h"
#include "regles/ExportTable.h"

namespace {

// libxlsxwriter, with the zip, zlib and crypto libraries it needs, is loaded for
// --xlsx only: linked, it would slow every start of the tool by about a millisecond.
struct Xlsx {
  decltype(&::workbook_new_opt) workbook_new_opt;
  decltype(&::workbook_add_worksheet) workbook_add_worksheet;
  decltype(&::worksheet_write_string) worksheet_write_string;
  decltype(&::worksheet_write_number) worksheet_write_number;
  decltype(&::worksheet_freeze_panes) worksheet_freeze_panes;
  decltype(&::worksheet_write_datetime) worksheet_write_datetime;
  decltype(&::worksheet_autofilter) worksheet_autofilter;
  decltype(&::worksheet_set_column) worksheet_set_column;
  decltype(&::workbook_add_format) workbook_add_format;
  decltype(&::format_set_num_format) format_set_num_format;
  decltype(&::format_set_bold) format_set_bold;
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
        lie(x.worksheet_write_datetime, "worksheet_write_datetime") &&
        lie(x.worksheet_autofilter, "worksheet_autofilter") &&
        lie(x.worksheet_set_column, "worksheet_set_column") &&
        lie(x.workbook_add_format, "workbook_add_format") &&
        lie(x.format_set_num_format, "format_set_num_format") &&
        lie(x.format_set_bold, "format_set_bold") && lie(x.workbook_close, "workbook_close") &&
        lie(x.lxw_strerror, "lxw_strerror"))
      return &x;
    const char* raison = dlerror();
    std::fprintf(stderr, "fibtool : impossible de charger la bibliothèque libxlsxwriter (%s)\n",
                 raison ? raison : "symbole manquant");
    return nullptr;
  }();
  return xlsx;
}

// Characters of a UTF-8 text.
double Largeur(const std::string& t) {
  double n = 0;
  for (char c : t) n += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  return n;
}

// The dictionary as CSV in the dialect.
int EcritDictionnaire(Dialecte d, const OptionsExport& o) {
  const char sep = d == Dialecte::Excel ? ';' : ',';
  std::string s = d == Dialecte::Excel ? "\xEF\xBB\xBF" : "";
  for (const auto& ligne : Dictionnaire(o)) {
    for (std::size_t k = 0; k < ligne.size(); ++k) {
      if (k) s += sep;
      s += CelluleCsv(ligne[k].toStdString(), sep);
    }
    s += "\r\n";
  }
  return EcritSortie(s);
}

int EcritClasseur(FichierFiches& f, const char* sortie, const OptionsExport& o) {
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
  const std::vector<Colonne> colonnes = ColonnesExport(o);
  lxw_format* gras = x->workbook_add_format(classeur);
  x->format_set_bold(gras);
  lxw_format* jour = x->workbook_add_format(classeur);
  x->format_set_num_format(jour, "yyyy-mm-dd");
  lxw_worksheet* feuille = x->workbook_add_worksheet(classeur, "Fiches");
  // Widths that fit the header (a date needs ten characters), set before any row.
  for (std::size_t k = 0; k < colonnes.size(); ++k) {
    const double largeur = colonnes[k].quoi == Colonne::Quoi::Date
                               ? 12
                               : std::max<double>(6, Largeur(colonnes[k].nom) + 3);
    x->worksheet_set_column(feuille, static_cast<lxw_col_t>(k), static_cast<lxw_col_t>(k), largeur,
                            nullptr);
  }
  for (std::size_t k = 0; k < colonnes.size(); ++k)
    x->worksheet_write_string(feuille, 0, static_cast<lxw_col_t>(k), colonnes[k].nom.c_str(), gras);
  x->worksheet_freeze_panes(feuille, 1, 0);
  x->worksheet_autofilter(feuille, 0, 0, static_cast<lxw_row_t>(f.Nombre()),
                          static_cast<lxw_col_t>(colonnes.size() - 1));
  for (long n = 1; n <= f.Nombre(); ++n) {
    const FibRec& r = f.Lit(n);
    const auto ligne = static_cast<lxw_row_t>(n);
    for (std::size_t k = 0; k < colonnes.size(); ++k) {
      const auto col = static_cast<lxw_col_t>(k);
      const Cellule cell = CelluleDe(colonnes[k], n, r, o);
      if (cell.sorte == Cellule::Sorte::Nombre) {
        x->worksheet_write_number(feuille, ligne, col, cell.nombre, nullptr);
      } else if (cell.sorte == Cellule::Sorte::Texte) {
        x->worksheet_write_string(feuille, ligne, col, cell.texte.c_str(), nullptr);
      } else if (cell.sorte == Cellule::Sorte::Date && cell.date.annee < 1900) {
        // A spreadsheet's dates start in 1900: an earlier one stays an ISO text.
        char iso[40];
        std::snprintf(iso, sizeof iso, "%04d-%02d-%02d", cell.date.annee, cell.date.mois,
                      cell.date.jour);
        x->worksheet_write_string(feuille, ligne, col, iso, nullptr);
      } else if (cell.sorte == Cellule::Sorte::Date) {
        lxw_datetime d{cell.date.annee, cell.date.mois, cell.date.jour, 0, 0, 0};
        x->worksheet_write_datetime(feuille, ligne, col, &d, jour);
      }
    }
  }
  // The dictionary of the columns.
  lxw_worksheet* dico = x->workbook_add_worksheet(classeur, "Dictionnaire");
  const auto table = Dictionnaire(o);
  const double largeurs[] = {18, 50, 14, 10, 60, 30};
  for (lxw_col_t k = 0; k < 6; ++k) x->worksheet_set_column(dico, k, k, largeurs[k], nullptr);
  for (std::size_t i = 0; i < table.size(); ++i)
    for (std::size_t k = 0; k < table[i].size(); ++k)
      if (!table[i][k].isEmpty())
        x->worksheet_write_string(dico, static_cast<lxw_row_t>(i), static_cast<lxw_col_t>(k),
                                  table[i][k].toUtf8().constData(), i == 0 ? gras : nullptr);
  x->worksheet_freeze_panes(dico, 1, 0);
  if (lxw_error e = x->workbook_close(classeur); e != LXW_NO_ERROR) {
    std::fprintf(stderr, "fibtool : %s : échec de l'écriture du classeur (%s)\n", sortie,
                 x->lxw_strerror(e));
    return 2;
  }
  return 0;
}

}  // namespace

int LanceExport(int argc, char** argv) {
  if (ExportSansQt(argc, argv)) return LanceExportSansQt(argc, argv);
  ArgumentsExport a;
  int statut;
  if (!LitArgumentsExport(argc, argv, a, statut)) return statut;
  return ExporteFichier(a, [](FichierFiches& f, const ArgumentsExport& a) {
    const Dialecte d = a.DialecteDemande();
    if (a.dictionnaire) return EcritDictionnaire(d, a.options);
    if (a.xlsx) return EcritClasseur(f, a.xlsx, a.options);
    return EcritTexte(f, d, a.options, &LibellesDesPages());
  });
}

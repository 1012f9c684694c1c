#pragma once
// fibtool export: the stored records as a table. The text tables without labels
// need nothing of Qt (ExportCsv.cpp); labels, the dictionary and the workbook do
// (Export.cpp). Both read their arguments the same way and write the text table
// with the same writer.

#include <array>
#include <cstdint>

#include "regles/Export.h"

class FichierFiches;

// The arguments of the command, read.
struct ArgumentsExport {
  const char* fichier = nullptr;
  const char* xlsx = nullptr;  // --xlsx SORTIE.xlsx
  bool excel = false, dictionnaire = false;
  OptionsExport options;
  Dialecte DialecteDemande() const { return excel ? Dialecte::Excel : Dialecte::Csv; }
};

// Reads the arguments after the command's name; false, with the usage said on
// standard error and `statut` set (2), when they are wrong.
bool LitArgumentsExport(int argc, char** argv, ArgumentsExport& a, int& statut);

// Whether the command runs without Qt: none of --libelles, --dictionnaire, --xlsx
// among the arguments.
bool ExportSansQt(int argc, char** argv);

// The text table of f's records on standard output (the header's units in o);
// labels from `libelles` where o asks for them. 0, or 1 when a write fails; an
// unreadable record throws ErreurES once the records before it are written.
int EcritTexte(FichierFiches& f, Dialecte d, const OptionsExport& o,
               const LibellesExport* libelles = nullptr);

// Opens a.fichier, takes its header's units into the options and runs
// ecrit(f, a): its status, or 2 with one line on standard error when the file or a
// record cannot be read.
int ExporteFichier(ArgumentsExport a, int (*ecrit)(FichierFiches& f, const ArgumentsExport& a));

// The whole command for arguments ExportSansQt accepts (any other gives status 2,
// said on standard error): its output, its messages, its statuses.
int LanceExportSansQt(int argc, char** argv);
// The whole command, for any arguments.
int LanceExport(int argc, char** argv);

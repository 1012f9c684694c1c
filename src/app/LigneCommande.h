#pragma once
// The program's command line, read before any display is opened: "--help" and
// "--version" answer without one, in French, and a bad option is one French line.

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QList>
#include <cstdio>
#include <optional>

// Adds `options` with "-h, --help" and "-v, --version" to `p` and reads argv.
// Returns the program's exit status when it must end here: 0 after the help
// (on `sortie`) or the version, 2 after a bad option (one line on `erreurs`).
std::optional<int> LitLigneDeCommande(QCommandLineParser& p,
                                      const QList<QCommandLineOption>& options, int argc,
                                      char** argv, std::FILE* sortie = stdout,
                                      std::FILE* erreurs = stderr);

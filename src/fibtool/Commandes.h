#pragma once
// The commands of fibtool: one file each, listed once in Commandes.cpp with their
// help, which main answers for all alike (fibtool COMMANDE --help); what runs each is
// in Lancement.h.

#include <cstdio>
#include <filesystem>
#include <memory>
#include <span>
#include <string>

struct Commande {
  const char* nom;
  const char* resume;  // one French line for fibtool --help
  const char* usage;   // the arguments, after "fibtool " and the name
  const char* aide;    // what fibtool COMMANDE --help adds to the usage line
};

std::span<const Commande> Commandes();
void AfficheAide(std::FILE* sortie);
void AfficheAide(const Commande& c, std::FILE* sortie);

// Bad arguments of the command `nom`: one French line on standard error, the reason
// then the usage; returns 2, the status of every bad argument list.
int MauvaisArguments(const char* nom, const std::string& raison);

// Ends a command's output: standard output flushed. A write that failed (`ecrit`
// false, its reason left in errno, or the flush) is said in one French line with its
// reason ("Disque plein"), and the status is 1; else 0.
int FinSortie(bool ecrit = true);
// The text's bytes onto standard output, then FinSortie.
int EcritSortie(const std::string& texte);

class VerrouDossier;
// The program's lock on a data folder, for a command that changes it; null once the
// refusal is said in one French line: "fibtool COMMANDE : VIGIGLUCO est ouvert sur ce
// dossier de données (sur MACHINE, processus PID) ; quittez-le AVANT", AVANT saying
// before what ("avant de restaurer une copie").
std::unique_ptr<VerrouDossier> VerrouPour(const char* commande,
                                          const std::filesystem::path& dossier, const char* avant);

// A whole number within [min, max], the whole text, or false.
bool Nombre(const char* texte, long min, long max, long& valeur);

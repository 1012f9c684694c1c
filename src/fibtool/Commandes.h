#pragma once
// The commands of fibtool: one file each, listed once in Commandes.cpp.

#include <cstdio>
#include <span>

struct Commande {
  const char* nom;
  const char* resume;  // one French line for --help
  int (*lance)(int argc, char** argv);  // the arguments after the command's name
};

std::span<const Commande> Commandes();
void AfficheAide(std::FILE* sortie);

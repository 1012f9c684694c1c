#pragma once
// What runs each command of fibtool: the tool itself for those that need no Qt, so
// that they start as fast as a plain program; a module linking Qt, loaded at the
// first command that needs it, for the others.

// The module's entry: runs the command `nom` with its arguments after its name.
using EntreeModule = int (*)(const char* nom, int argc, char** argv);
// Its name in the module.
inline constexpr const char* NomEntreeModule = "LanceDansModule";

// Runs the command `nom` (one of Commandes()) with the arguments after its name.
int LanceCommande(const char* nom, int argc, char** argv);

// Runs a command of the module; when the module cannot be loaded, one French line on
// standard error and status 2.
int DansLeModule(const char* nom, int argc, char** argv);

// For a program that links the module's commands itself (a fuzz target): their entry,
// used instead of loading the module.
void ModuleLie(EntreeModule entree);

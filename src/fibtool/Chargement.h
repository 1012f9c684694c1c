#pragma once
// A module of the tool: a shared library loaded when a command needs it, so that the
// tool starts without what the module links.

// The handle of the module `fichier`, looked for beside the tool when it runs from its
// build, else at `installe` (a path under the tool's prefix, e.g.
// "lib/vigigluco/libfibcommandes.so"); null, with one French line on standard error
// naming `quoi`, when it cannot be loaded.
void* ChargeModule(const char* fichier, const char* installe, const char* quoi);

// The symbol `nom` of a handle, or null with the same line.
void* SymboleDe(void* module, const char* nom, const char* quoi);

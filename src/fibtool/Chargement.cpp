/*
 * Loads a shared library from one of two places and finds symbols in it; a failure gives null.
 */
#include "fibtool/Chargement.h"

#include <dlfcn.h>

#include <cstdio>
#include <filesystem>
#include <system_error>

namespace {
void Echec(const char* quoi, const char* raison) {
  std::fprintf(stderr, "fibtool : impossible de charger %s (%s)\n", quoi, raison);
}
}  // namespace

void* ChargeModule(const char* fichier, const char* installe, const char* quoi) {
  std::error_code ec;
  const auto dossier = std::filesystem::read_symlink("/proc/self/exe", ec).parent_path();
  // For a tool at /opt/x/bin/fibtool these are /opt/x/bin/ plus fichier, then /opt/x/ plus
  // installe.
  const std::filesystem::path places[] = {dossier / fichier, dossier.parent_path() / installe};
  const char* raison = "module introuvable";
  for (const auto& place : places) {
    if (void* h = dlopen(place.c_str(), RTLD_NOW | RTLD_LOCAL)) return h;
    // Not there: the reason said is that of the installed place, the last tried.
    if (const char* e = dlerror()) raison = e;
  }
  Echec(quoi, raison);
  return nullptr;
}

void* SymboleDe(void* module, const char* nom, const char* quoi) {
  // ChargeModule has already reported a null handle, so no second line is written.
  if (!module) return nullptr;
  // Clears any older error, so that the text read after a failed dlsym is its own.
  dlerror();
  if (void* s = dlsym(module, nom)) return s;
  const char* e = dlerror();
  Echec(quoi, e ? e : "symbole manquant");
  return nullptr;
}

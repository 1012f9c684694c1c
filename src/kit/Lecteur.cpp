/*
 * The user's name gives the candidate folders, whose direct subfolders are then listed; a
 * file-system error shortens the list instead of being reported.
 */
#include "kit/Lecteur.h"

#include <pwd.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <system_error>

namespace fs = std::filesystem;

std::vector<fs::path> RacinesAmovibles() {
  std::string nom;
  if (const char* u = std::getenv("USER"); u && *u) nom = u;
  if (nom.empty())
    if (const passwd* p = ::getpwuid(::getuid()); p && p->pw_name) nom = p->pw_name;
  // A slash in the name would make the path lead somewhere other than one folder below each root.
  if (nom.empty() || nom.find('/') != std::string::npos) return {};
  return {fs::path("/media") / nom, fs::path("/run/media") / nom};
}

std::vector<fs::path> SupportsMontes(const std::vector<fs::path>& racines) {
  std::vector<fs::path> supports;
  for (const fs::path& r : racines) {
    std::error_code ec;
    // A root that is missing or unreadable sets ec, and the loop goes on to the next root.
    for (fs::directory_iterator it(r, ec), fin; !ec && it != fin; it.increment(ec)) {
      const std::string nom = it->path().filename().string();
      if (nom.empty() || nom[0] == '.') continue;
      // Kept apart from ec, which the loop tests: an entry that cannot be examined is skipped
      // without ending the listing.
      std::error_code e2;
      if (it->is_directory(e2)) supports.push_back(it->path());
    }
  }
  std::sort(supports.begin(), supports.end());
  return supports;
}

/*
 * Exercises FichierNeuf, which gathers bytes through Ecrit under a provisional name and puts them
 * in place of the target when Installe is called. The step hook given to the constructor serves
 * two ends here: it records the order of the steps, or it tampers with the provisional file just
 * before it is read back. The tests then compare the target's bytes and the folder's listing, so a
 * leftover provisional file shows as well as a lost earlier one.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "Banc.h"
#include "store/Neuf.h"

namespace fs = std::filesystem;

namespace {
std::string Lit(const fs::path& p) {
  std::ifstream f(p, std::ios::binary);
  // The empty braces are the end iterator. A file that cannot be opened reads as an empty string,
  // the same as an empty file.
  return {std::istreambuf_iterator<char>(f), {}};
}

void Pose(const fs::path& p, const std::string& octets) {
  // The temporary stream closes at the end of the statement, so the bytes can be read by name once
  // this returns.
  std::ofstream(p, std::ios::binary | std::ios::trunc) << octets;
}

std::vector<std::string> Noms(const fs::path& d) {
  std::vector<std::string> v;
  for (const auto& f : fs::directory_iterator(d)) v.push_back(f.path().filename().string());
  // The order of a directory iterator is unspecified; sorting lets lists be compared as they are.
  std::sort(v.begin(), v.end());
  return v;
}

const char* NomEtape(FichierNeuf::Etape e) {
  using E = FichierNeuf::Etape;
  switch (e) {
    case E::Creation: return "creation";
    case E::Ecriture: return "ecriture";
    case E::Synchro: return "synchro";
    case E::Renommage: return "renommage";
    case E::Ouverture: return "ouverture";
    case E::Relecture: return "relecture";
  }
  return "?";
}
}  // namespace

class Neuf : public BancFichier {
 protected:
  fs::path Nom() const { return Dir() / "COPIE.DAT"; }
  // Has to match the name FichierNeuf writes under, or the hooks below would alter a file it never
  // reads.
  fs::path Provisoire() const { return Dir() / "COPIE.DAT.nouveau"; }
  // 200003 bytes, with an ending unlike the rest so that a lost or misplaced tail shows.
  const std::string nouveau = std::string(200000, 'n') + "fin";
};

TEST_F(Neuf, TheReadBackComesAfterTheFlushAndTheHookBeforeTheRenameSeesTheEarlierFile) {
  Pose(Nom(), "ancien");
  std::vector<std::string> etapes;
  FichierNeuf f(
      Nom(), [&](FichierNeuf::Etape e) { etapes.push_back(NomEtape(e)); },
      FichierNeuf::Controle::Relecture);
  f.Ecrit(nouveau.data(), 100000);
  // The second piece holds the remaining 100003 bytes; two calls give the two "ecriture" steps
  // expected below.
  f.Ecrit(nouveau.data() + 100000, nouveau.size() - 100000);
  EXPECT_EQ(f.Ecrits(), std::vector<unsigned char>(nouveau.begin(), nouveau.end()));
  f.Installe([&] {
    etapes.push_back("avant");
    EXPECT_EQ(Lit(Nom()), "ancien");
    EXPECT_EQ(Lit(Provisoire()), nouveau);
  });
  EXPECT_EQ(etapes,
            (std::vector<std::string>{"creation", "ecriture", "ecriture", "synchro", "relecture",
                                      "avant", "renommage", "ouverture", "synchro"}));
  EXPECT_EQ(Lit(Nom()), nouveau);
  EXPECT_EQ(Noms(Dir()), std::vector<std::string>{"COPIE.DAT"});
}

TEST_F(Neuf, ABackReadThatDiffersLeavesTheEarlierFileAndRemovesTheNewOne) {
  const struct {
    const char* quoi;
    void (*altere)(const fs::path&, const std::string&);
  } cas[] = {
      {"a byte changed",
       [](const fs::path& p, const std::string& o) {
         // Replaces the 'n' at index 5000 and keeps the length at 200003, so only a comparison of
         // contents can find it.
         Pose(p, o.substr(0, 5000) + 'x' + o.substr(5001));
       }},
      {"a byte more", [](const fs::path& p, const std::string& o) { Pose(p, o + 'n'); }},
      {"the last byte lost",
       [](const fs::path& p, const std::string& o) { Pose(p, o.substr(0, o.size() - 1)); }},
      {"emptied", [](const fs::path& p, const std::string&) { Pose(p, ""); }},
  };
  for (bool ancien : {false, true})
    for (const auto& c : cas) {
      SCOPED_TRACE(std::string(c.quoi) + (ancien ? ", an earlier file" : ""));
      fs::remove(Nom());
      if (ancien) Pose(Nom(), "ancien");
      bool avant = false;
      {
        // The inner scope destroys the object before the folder is listed, so its cleanup is over
        // by then.
        FichierNeuf f(
            Nom(),
            [&](FichierNeuf::Etape e) {
              // The step is announced before the reading starts, so what is changed here is what
              // gets read back.
              if (e == FichierNeuf::Etape::Relecture) c.altere(Provisoire(), nouveau);
            },
            FichierNeuf::Controle::Relecture);
        f.Ecrit(nouveau.data(), nouveau.size());
        EXPECT_THROW(f.Installe([&] { avant = true; }), FichierNeuf::Difference);
      }
      EXPECT_FALSE(avant);  // nothing is set aside for a copy that is not taken
      EXPECT_EQ(Noms(Dir()),
                ancien ? std::vector<std::string>{"COPIE.DAT"} : std::vector<std::string>{});
      if (ancien) {
        EXPECT_EQ(Lit(Nom()), "ancien");
      }
    }
}

TEST_F(Neuf, ABackReadThatCannotReadFailsWithTheSystemsError) {
  Pose(Nom(), "ancien");
  {
    FichierNeuf f(
        Nom(),
        [&](FichierNeuf::Etape e) {
          // Removing the name makes the read back fail with ENOENT, an error of the system and not
          // a difference of contents.
          if (e == FichierNeuf::Etape::Relecture) fs::remove(Provisoire());
        },
        FichierNeuf::Controle::Relecture);
    f.Ecrit(nouveau.data(), nouveau.size());
    try {
      f.Installe();
      ADD_FAILURE() << "installed a file that could not be read back";
    } catch (const std::system_error& e) {
      EXPECT_EQ(e.code().value(), ENOENT);
    }
  }
  EXPECT_EQ(Lit(Nom()), "ancien");
  EXPECT_EQ(Noms(Dir()), std::vector<std::string>{"COPIE.DAT"});
}

TEST_F(Neuf, AHookBeforeTheRenameThatThrowsLeavesTheEarlierFile) {
  Pose(Nom(), "ancien");
  {
    FichierNeuf f(Nom(), {}, FichierNeuf::Controle::Relecture);
    f.Ecrit(nouveau.data(), nouveau.size());
    EXPECT_THROW(f.Installe([] { throw std::runtime_error("rangement"); }), std::runtime_error);
  }
  EXPECT_EQ(Lit(Nom()), "ancien");
  EXPECT_EQ(Noms(Dir()), std::vector<std::string>{"COPIE.DAT"});
}

TEST_F(Neuf, WithoutTheReadBackNothingIsKeptNorReadBack) {
  std::vector<FichierNeuf::Etape> etapes;
  // With no third argument the read back is off, and Ecrits stays empty even after a write.
  FichierNeuf f(Nom(), [&](FichierNeuf::Etape e) { etapes.push_back(e); });
  f.Ecrit(nouveau.data(), nouveau.size());
  EXPECT_TRUE(f.Ecrits().empty());
  f.Installe();
  EXPECT_EQ(std::count(etapes.begin(), etapes.end(), FichierNeuf::Etape::Relecture), 0);
  EXPECT_EQ(Lit(Nom()), nouveau);
}

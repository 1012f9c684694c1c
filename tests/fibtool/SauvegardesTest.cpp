// fibtool sauvegardes: the copies kept in a data folder, with their date, centre and
// record count.

#include <gtest/gtest.h>

#include <filesystem>

#include "Banc.h"
#include "Outil.h"

namespace fs = std::filesystem;

// A damaged copy does not stop the listing: a short one is shown with its remark, an unreadable
// one as "lisible" negated, and the status stays 0.
TEST(SauvegardesCommande, ListsEachCopyWithItsDateCentreAndCount) {
  QTemporaryDir tmp;
  const fs::path d = fs::path(tmp.path().toStdString()) / "sauvegardes";
  fs::create_directory(d);
  EcritFichier(d / "FIB-2027-01-03.DAT", EnteteCentre(Centre42, 3), FichesNumeros(3, 0));
  EcritFichier(d / "FIB-2027-01-04-101530.DAT", EnteteCentre(Centre42, 1), FichesNumeros(1, 0));
  // The other form of name, with the centre's number and no dashes in the date; the time is read
  // from it as well.
  EcritFichier(d / "FIB7-20261231-235959.DAT", EnteteCentre(7, 2), FichesNumeros(2, 0));
  EcritFichier(d / "FIB-2027-01-05.DAT", EnteteCentre(Centre42, 4), FichesNumeros(2, 0));
  EcritOctets(d / "FIB-2027-01-06.DAT", 100);
  EcritOctets(d / "FIB-2027-01-07.DAT.nouveau", 192);  // a copy cut short
  const Sortie s = Lance({"sauvegardes", "--donnees", tmp.path()});
  ASSERT_EQ(s.code, 0) << s.err.toStdString();
  // Sorted by name, not by date: '-' comes before '7', so the oldest copy is last. The file ending
  // in .nouveau is not listed.
  EXPECT_EQ(QString::fromUtf8(s.out),
            "FIB-2027-01-03.DAT\t2027-01-03\tcentre 42\t3 fiches\n"
            "FIB-2027-01-04-101530.DAT\t2027-01-04 10:15:30\tcentre 42\t1 fiche\n"
            "FIB-2027-01-05.DAT\t2027-01-05\tcentre 42\t4 fiches (le fichier ne contient que "
            "2 fiches, son en-tête en annonce 4)\n"
            "FIB-2027-01-06.DAT\t2027-01-06\tillisible\n"
            "FIB7-20261231-235959.DAT\t2026-12-31 23:59:59\tcentre 7\t2 fiches\n");
  // A folder without copies lists nothing.
  QTemporaryDir vide;
  // This folder has no sauvegardes directory at all, which is not an error.
  const Sortie rien = Lance({"sauvegardes", "--donnees", vide.path()});
  EXPECT_EQ(rien.code, 0);
  EXPECT_TRUE(rien.out.isEmpty());
}

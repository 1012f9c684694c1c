#pragma once
// Test bench: a fresh program state on a temporary directory, the 36 screens,
// the scripted answerer for message boxes and the modal hook.

#include <QDate>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "app/Ecrans.h"
#include "kit/Boites.h"
#include "kit/Modal.h"
#include "store/Etat.h"

// Bytes of a whole file.
std::vector<unsigned char> Octets(const std::filesystem::path& p);
// Writes a data file: header then records.
void EcritFichier(const std::filesystem::path& p, const FibRec& entete,
                  const std::vector<FibRec>& fiches);

// Only the store and a temporary directory.
class BancFichier : public ::testing::Test {
 protected:
  BancFichier();
  std::filesystem::path Dir() const { return etat.Repertoire; }
  QTemporaryDir tmp;
  Etat etat;
};

// The whole program, all screens hidden.
class Banc : public BancFichier {
 protected:
  Banc();
  ~Banc() override;
  // "CENTRE" as the start screen does it, without showing the main menu.
  void Centre();
  Ecrans ecrans;
  Repondeur repondeur;
  ScriptModal modal;
};

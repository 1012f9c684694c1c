#pragma once
// Test bench: a fresh program state on a temporary directory, the 36 screens,
// the scripted answerer for message boxes and the modal hook.

#include <QAbstractButton>
#include <QColor>
#include <QDate>
#include <QPoint>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <cstdint>
#include <functional>
#include <optional>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "Fiches.h"
#include "ecrans/Ecrans.h"
#include "kit/Boites.h"
#include "kit/Modal.h"
#include "store/Etat.h"

// Readable failures.
void PrintTo(const QColor& c, std::ostream* os);
void PrintTo(Genre g, std::ostream* os);

// A message box as the tests compare it: kind, text, place (none: centred).
struct VueBoite {
  Genre genre;
  QString texte;
  std::optional<QPoint> position = std::nullopt;
  bool operator==(const VueBoite&) const = default;
};
void PrintTo(const VueBoite& v, std::ostream* os);
VueBoite Err(const char* texte, std::optional<QPoint> position = std::nullopt);
VueBoite Avt(const char* texte);
// The boxes an answerer recorded, in order.
std::vector<VueBoite> VuesDe(const Repondeur& r);

// Unticks a box or a radio button from code, a selected radio button too, and
// paints it `fond`.
void Decoche(QAbstractButton* b, const QColor& fond);

// The questions asked before creating and before saving a record.
inline const QString QIdent = QStringLiteral("Identification correcte ?");
inline const QString QSauve = QStringLiteral("Sauvegarde de la Fiche ?");

class QListView;
// The texts of a list's items, in order.
QStringList Textes(const QListView* l);

// A control of a screen by its designer name; a missing one ends the test.
template <class T = QAbstractButton>
T* Trouve(const QObject* ecran, const char* nom) {
  T* c = ecran->findChild<T*>(QString::fromLatin1(nom));
  if (!c)
    throw std::logic_error(std::string("no control ") + nom + " in " +
                           ecran->objectName().toStdString());
  return c;
}

// A control's designer name with its class, for the tables of controls of a test.
template <class T>
struct NomDe {
  constexpr NomDe(const char* n) : nom(n) {}  // NOLINT: table cells are plain names
  bool operator==(const NomDe& autre) const { return std::string_view(nom) == autre.nom; }
  const char* nom;
};
template <class T>
T* Trouve(const QObject* ecran, NomDe<T> n) {
  return Trouve<T>(ecran, n.nom);
}

// Runs `f` in a child process as an ordinary user (root passes every file mode, so
// a read-only file or folder is tried as a user meets it); gives the child's exit
// status, f's result. Cede() hands a folder and all it holds to that user first.
int EnUtilisateur(const std::function<int()>& f);
void Cede(const std::filesystem::path& p);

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
  // FIB.DAT in the temporary directory.
  std::filesystem::path Fib() const { return Dir() / "FIB.DAT"; }
  // FIB.DAT holding `entete` then `fiches`, "CENTRE", and every unit code 3.
  void Prepare(const FibRec& entete, const std::vector<FibRec>& fiches);
  // The same, then `entete` in CurFib as the identification leaves it: unit slots at -1.0.
  void PrepareIdentifie(const FibRec& entete, const std::vector<FibRec>& fiches);
  Ecrans ecrans;
  Repondeur repondeur;
  ScriptModal modal;
};

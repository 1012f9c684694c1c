// The typing limit of a text box: shown values kept whole, typing and pasting
// bounded, characters the field cannot hold refused.

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>
#include <ostream>

#include "Fiches.h"
#include "kit/Limite.h"

// Readable failures.

namespace {
// A box designed with `longueur` characters at most (0: no limit), the limit
// posed, then `montre` put in it by the program.
struct Boite {
  explicit Boite(int longueur, const QString& montre = {}, Filtre filtre = CarTexte) {
    if (longueur > 0) e.setMaxLength(longueur);
    Limite::Pose(&e, filtre);
    e.setText(montre);
  }
  QLineEdit e;
};

// One key typed with its text, as a keyboard of any script sends it.
void Touche(QLineEdit* b, const QString& t) {
  QTest::sendKeyEvent(QTest::Click, b, Qt::Key_unknown, t, Qt::NoModifier);
}
void Tape(QLineEdit* b, const QString& texte) {
  for (QChar c : texte) Touche(b, QString(c));
}
void Colle(QLineEdit* b, const QString& texte) {
  QApplication::clipboard()->setText(texte);
  QTest::keyClick(b, Qt::Key_V, Qt::ControlModifier);
}
}  // namespace

TEST(Limite, AValueShownByTheProgramIsNeverCut) {
  const struct {
    int longueur;
    const char* montre;
  } cas[] = {{2, "254"}, {1, "100"}, {4, "-1000"}, {2, "12000"}, {3, "-32768"}};
  for (const auto& c : cas) {
    Boite b(c.longueur, c.montre);
    EXPECT_EQ(b.e.text(), c.montre) << c.longueur;
    EXPECT_EQ(b.e.displayText(), c.montre);
  }
}

TEST(Limite, TypingNeverTakesTheTextPastTheLimit) {
  const struct {
    int longueur;
    const char* montre;
    int curseur;  // -1: at the end
    const char* tape;
    const char* attendu;
  } cas[] = {
      {2, "", -1, "123", "12"},
      {4, "", -1, "-10000", "-100"},
      {1, "", -1, "97", "9"},
      {2, "1", 0, "98", "91"},      // typed at the front, still two at most
      {2, "247", -1, "99", "247"},  // a wider stored value is not lengthened
      {2, "247", 0, "5", "247"},
      {0, "", -1, "123456789.5", "123456789.5"},  // no limit
  };
  for (const auto& c : cas) {
    Boite b(c.longueur, c.montre);
    b.e.setCursorPosition(c.curseur < 0 ? b.e.text().size() : c.curseur);
    Tape(&b.e, c.tape);
    EXPECT_EQ(b.e.text(), c.attendu) << c.montre << " + " << c.tape;
  }
}

TEST(Limite, AWiderShownValueCanBeShortenedButNotLengthened) {
  Boite b(2, "247");
  QTest::keyClick(&b.e, Qt::Key_End);
  QTest::keyClick(&b.e, Qt::Key_Backspace);
  EXPECT_EQ(b.e.text(), "24");
  Tape(&b.e, "5");
  EXPECT_EQ(b.e.text(), "24");
  QTest::keyClick(&b.e, Qt::Key_Backspace);
  Tape(&b.e, "59");
  EXPECT_EQ(b.e.text(), "25");

  // What is typed over a selection only fills the room below the limit.
  Boite c(3, "1000");
  c.e.setSelection(1, 1);
  Tape(&c.e, "5");
  EXPECT_EQ(c.e.text(), "100");
  EXPECT_EQ(c.e.cursorPosition(), 1);
  c.e.setSelection(1, 2);
  Tape(&c.e, "57");
  EXPECT_EQ(c.e.text(), "157");
}

TEST(Limite, APasteKeepsTheFirstCharactersThatFit) {
  const struct {
    int longueur;
    const char* montre;
    int curseur;
    const char* colle;
    const char* attendu;
    int curseurApres;
  } cas[] = {
      {4, "", 0, "123456", "1234", 4},   {2, "1", 0, "98", "91", 1},
      {3, "12", 1, "abc", "1a2", 2},     {2, "247", 3, "5", "247", 3},
      {0, "", 0, "1.25e3", "1.25e3", 6},
  };
  for (const auto& c : cas) {
    Boite b(c.longueur, c.montre);
    b.e.setCursorPosition(c.curseur);
    Colle(&b.e, c.colle);
    EXPECT_EQ(b.e.text(), c.attendu) << c.montre << " + " << c.colle;
    EXPECT_EQ(b.e.cursorPosition(), c.curseurApres) << c.colle;
  }
  // A paste over the whole of a wider text is held to the limit.
  Boite b(2, "247");
  b.e.selectAll();
  Colle(&b.e, "12345");
  EXPECT_EQ(b.e.text(), "12");
}

TEST(Limite, CharactersTheRecordCannotHoldAreRefused) {
  const struct {
    const char* colle;
    const char* attendu;
  } cas[] = {
      {"1\t2", "12"},  // control characters
      {"a\x01"
       "b\x7f"
       "c",
       "abc"},
      {"\xc2\x85x", "x"},                // a C1 control
      {"\xef\xbc\x91\xef\xbc\x92", ""},  // fullwidth digits
      {"\xd9\xa3"
       "4",
       "4"},                       // an Arabic-Indic digit
      {"\xc4\x80\xc5\x81z", "z"},  // Latin letters outside Windows-1252
      {"\xf0\x9f\x98\x80!", "!"},  // outside the basic plane
      {"\xe2\x82\xac\xc3\xa9\xc5\x93?", "\xe2\x82\xac\xc3\xa9\xc5\x93?"},  // held by Windows-1252
  };
  for (const auto& c : cas) {
    Boite b(0);
    Colle(&b.e, QString::fromUtf8(c.colle));
    EXPECT_EQ(b.e.text(), QString::fromUtf8(c.attendu)) << c.colle;
    Boite t(0);
    Tape(&t.e, QString::fromUtf8(c.colle));
    EXPECT_EQ(t.e.text(), QString::fromUtf8(c.attendu)) << c.colle;
  }
}

TEST(Limite, AnInitialIsOneLetterFromAToZInUpperCase) {
  const struct {
    const char* entre;
    const char* attendu;
  } cas[] = {
      {"d", "D"},
      {"Q", "Q"},
      {"xy", "X"},
      {"\xc3\x9f", ""},
      {"\xc3\xa9", ""},
      {"\t", ""},
      {"7", ""},
      {"-", ""},
      {"\xc5\x92", ""},
      {"\xc3\x9f"
       "b",
       "B"},
  };
  for (const auto& c : cas) {
    Boite t(1, {}, CarInitiale);
    Tape(&t.e, QString::fromUtf8(c.entre));
    EXPECT_EQ(t.e.text(), QString::fromUtf8(c.attendu)) << "typed " << c.entre;
    Boite p(1, {}, CarInitiale);
    Colle(&p.e, QString::fromUtf8(c.entre));
    EXPECT_EQ(p.e.text(), QString::fromUtf8(c.attendu)) << "pasted " << c.entre;
  }
}

TEST(Limite, ACommaTypedOrPastedInADecimalBoxIsTheDecimalPoint) {
  const struct {
    const char* entre;
    const char* attendu;
  } cas[] =
      {
          {"9,5", "9.5"},       {"1,8", "1.8"},     {",5", ".5"},   {"9.5", "9.5"},
          {"1,2,3", "1.2.3"},   {"-0,25", "-0.25"}, {"1e3", "1e3"}, {"abc", "abc"},
          {"1,23456", "1.234"},  // the limit still counts the characters
      };
  for (const auto& c : cas) {
    Boite t(5, {}, CarDecimal);
    Tape(&t.e, QString::fromUtf8(c.entre));
    EXPECT_EQ(t.e.text(), QString::fromUtf8(c.attendu)) << "typed " << c.entre;
    Boite p(5, {}, CarDecimal);
    Colle(&p.e, QString::fromUtf8(c.entre));
    EXPECT_EQ(p.e.text(), QString::fromUtf8(c.attendu)) << "pasted " << c.entre;
  }
  // A comma typed inside a number shown by the program; the other boxes keep it.
  Boite milieu(6, "95", CarDecimal);
  milieu.e.setCursorPosition(1);
  Tape(&milieu.e, ",");
  EXPECT_EQ(milieu.e.text(), "9.5");
  EXPECT_EQ(milieu.e.cursorPosition(), 2);
  Boite entier(6);
  Tape(&entier.e, "1,5");
  EXPECT_EQ(entier.e.text(), "1,5");
}

TEST(Limite, OnlyTheDigitsZeroToNineEnterADigitPlaceOfAMask) {
  auto date = [] {
    auto* e = new QLineEdit;
    e->setInputMask(QStringLiteral("99/99/0000;_"));
    e->setText(QStringLiteral("  /  /    "));
    Limite::Pose(e);
    e->setCursorPosition(0);
    return std::unique_ptr<QLineEdit>(e);
  };
  auto d = date();
  Tape(d.get(), "1");
  Touche(d.get(), QString::fromUtf8("\xef\xbc\x92"));  // fullwidth 2
  Touche(d.get(), QString::fromUtf8("\xd9\xa3"));      // Arabic-Indic 3
  Touche(d.get(), QString::fromUtf8("\xc2\xb2"));      // superscript two
  EXPECT_EQ(d->displayText(), "1_/__/____");
  EXPECT_EQ(d->cursorPosition(), 1);
  Tape(d.get(), "2032026");
  EXPECT_EQ(d->displayText(), "12/03/2026");

  auto c = date();
  Colle(c.get(), QString::fromUtf8("\xef\xbc\x91\xef\xbc\x92/03/2026"));
  EXPECT_EQ(c->displayText(), "__/03/2026");
  auto a = date();
  Colle(a.get(), QStringLiteral("05/03/2026"));
  EXPECT_EQ(a->displayText(), "05/03/2026");

  // A date shown by the program is kept as it is.
  auto m = date();
  m->setText(QStringLiteral("05/03/2026"));
  EXPECT_EQ(m->text(), "05/03/2026");
}

// Whether a box still holds the text the program showed does not hang on Qt's
// modified flag, which a refused character clears.
TEST(Limite, ABoxIsChangedOnceItsTextDiffersFromTheOneShownWhateverTheWay) {
  Boite b(0);
  EXPECT_TRUE(Limite::Changee(&b.e));  // nothing shown yet
  Limite::Montre(&b.e, "30.00");
  EXPECT_FALSE(Limite::Changee(&b.e));
  const QString pleineChasse = QString::fromUtf8("\xef\xbc\x91");  // fullwidth 1: refused
  Touche(&b.e, pleineChasse);
  EXPECT_EQ(b.e.text(), "30.00");
  EXPECT_FALSE(Limite::Changee(&b.e));

  Tape(&b.e, "1");
  Touche(&b.e, pleineChasse);
  EXPECT_EQ(b.e.text(), "30.001");
  EXPECT_FALSE(b.e.isModified());  // what Qt makes of the refused key
  EXPECT_TRUE(Limite::Changee(&b.e));
  QTest::keyClick(&b.e, Qt::Key_Backspace);  // back to the text shown: still changed
  EXPECT_EQ(b.e.text(), "30.00");
  EXPECT_TRUE(Limite::Changee(&b.e));

  // Shown again, then changed by a paste, an undo, or code.
  Limite::Montre(&b.e, "7");
  EXPECT_FALSE(Limite::Changee(&b.e));
  Colle(&b.e, "5");
  EXPECT_TRUE(Limite::Changee(&b.e));
  Limite::Montre(&b.e, "7");
  b.e.setText("8");
  EXPECT_TRUE(Limite::Changee(&b.e));
  Limite::Montre(&b.e, "");
  b.e.setText("");
  EXPECT_FALSE(Limite::Changee(&b.e));

  // A masked box: a date retyped, then a refused key.
  QLineEdit d;
  d.setInputMask(QStringLiteral("99/99/0000;_"));
  Limite::Pose(&d);
  Limite::Montre(&d, QStringLiteral("05/03/2026"));
  EXPECT_FALSE(Limite::Changee(&d));
  d.setCursorPosition(0);
  Tape(&d, "07");
  d.setSelection(6, 4);
  QTest::keyClick(&d, Qt::Key_Delete);
  Touche(&d, QString::fromUtf8("\xc2\xb2"));  // superscript two: refused
  EXPECT_EQ(d.displayText(), "07/03/____");
  EXPECT_TRUE(Limite::Changee(&d));
}

// Posed again, a box keeps the limit it took from its form and takes the new filter.
TEST(Limite, PosedAgainABoxKeepsItsLimitAndTakesTheNewFilter) {
  Boite b(2, "");
  Limite* l = Limite::Pose(&b.e, CarInitiale);
  EXPECT_EQ(l->Longueur(), 2);
  Tape(&b.e, "a1bc");
  EXPECT_EQ(b.e.text(), "AB");
}

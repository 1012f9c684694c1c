#pragma once
// The typing limit of a text box. A text the program puts in the box is kept
// whole, however long; what the user types, pastes or drops never takes the text
// past the limit (a paste keeps its first characters that fit), and a text already
// longer than the limit can be shortened but not lengthened. Characters the box's
// field cannot hold are refused on the way in. The box also tells whether its text
// is still the one the program last showed in it.

#include <QChar>
#include <QString>
#include <QValidator>

class QLineEdit;

// What a box keeps of a character typed or pasted: the character to store, or a
// null QChar to refuse it.
using Filtre = QChar (*)(QChar);
// A character of the record's text: Windows-1252, no control character.
QChar CarTexte(QChar c);
// One letter A-Z; a lower-case letter is taken in upper case.
QChar CarInitiale(QChar c);
// A character of a decimal box: a comma, the decimal separator as it is typed in
// French, becomes the point the reading takes; the rest as CarTexte.
QChar CarDecimal(QChar c);

class Limite : public QValidator {
 public:
  // Takes over the box's designed length limit (maxLength; none for a masked box
  // or one without a limit) and filters every character typed into it. Posed again,
  // the box keeps its limit and takes the new filter.
  static Limite* Pose(QLineEdit* boite, Filtre filtre = CarTexte);

  // Shows a value's text in the box from the program, whole; the box counts as
  // unchanged until its text differs from it.
  static void Montre(QLineEdit* boite, const QString& texte);
  // True once the box's text has differed from the one Montre showed, by whatever
  // way (typing, paste, drop, undo, code), even if it came back to it since; true
  // for a box with no limit posed or never shown.
  static bool Changee(const QLineEdit* boite);

  int Longueur() const { return longueur_; }
  State validate(QString& texte, int& curseur) const override;

 private:
  Limite(QLineEdit* boite, int longueur, Filtre filtre);
  static Limite* De(const QLineEdit* boite);  // the box's, if posed

  QLineEdit* boite_;
  int longueur_;  // -1: no limit
  Filtre filtre_;
  QChar blanc_;  // a masked box's blank, which a text set back into the box writes as a space
  mutable QString avant_;  // the box's text before the change being validated
  QString montre_;         // the text Montre showed
  bool enMontre_ = false;  // Montre is setting the text
  bool changee_ = true;    // the text has differed from montre_ since it was shown
};

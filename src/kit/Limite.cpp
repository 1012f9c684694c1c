#include "kit/Limite.h"

#include <QLineEdit>
#include <algorithm>
#include <utility>

#include "regles/Conversions.h"

namespace {
// A box without a length limit has Qt's default one.
constexpr int SansLimite = 32767;
}  // namespace

QChar CarTexte(QChar c) { return TexteFichier(c) ? c : QChar(); }

QChar CarInitiale(QChar c) {
  if (c >= u'a' && c <= u'z') return QChar(c.unicode() - u'a' + u'A');
  return c >= u'A' && c <= u'Z' ? c : QChar();
}

QChar CarDecimal(QChar c) { return c == u',' ? QChar(u'.') : CarTexte(c); }

Limite* Limite::Pose(QLineEdit* boite, Filtre filtre) {
  if (Limite* deja = De(boite)) {
    deja->filtre_ = filtre;
    return deja;
  }
  const bool masque = !boite->inputMask().isEmpty();
  const int longueur = masque || boite->maxLength() >= SansLimite ? -1 : boite->maxLength();
  // The box itself must not cut: Qt cuts even a text set from the program.
  if (!masque) boite->setMaxLength(SansLimite);
  auto* l = new Limite(boite, longueur, filtre);
  boite->setValidator(l);
  return l;
}

Limite::Limite(QLineEdit* boite, int longueur, Filtre filtre)
    : QValidator(boite), boite_(boite), longueur_(longueur), filtre_(filtre) {
  const QString masque = boite->inputMask();
  const qsizetype point = masque.lastIndexOf(u';');
  blanc_ = point >= 0 && point + 1 < masque.size() ? masque.at(point + 1) : QChar(u' ');
  avant_ = boite->displayText();
  // Whatever changes the text away from the one shown, the box is changed for good.
  QObject::connect(boite, &QLineEdit::textChanged, this, [this](const QString& t) {
    if (!enMontre_ && t != montre_) changee_ = true;
  });
}

void Limite::Montre(QLineEdit* boite, const QString& texte) {
  Limite* l = De(boite);
  if (l) l->enMontre_ = true;
  boite->setText(texte);
  if (!l) return;
  l->enMontre_ = false;
  l->montre_ = boite->text();  // as the box gives it back, a mask's form included
  l->changee_ = false;
}

bool Limite::Changee(const QLineEdit* boite) {
  const Limite* l = De(boite);
  return !l || l->changee_;
}

Limite* Limite::De(const QLineEdit* boite) {
  return const_cast<Limite*>(dynamic_cast<const Limite*>(boite->validator()));
}

// Qt validates every change of the text with the whole new text. A change the
// program made (setText, which also clears the box's modified flag) is taken as
// it is; a change of the user's is compared with the text before it to find the
// characters it brought in.
QValidator::State Limite::validate(QString& texte, int& curseur) const {
  const QString avant = std::exchange(avant_, texte);
  if (!boite_->isModified()) return Acceptable;

  const qsizetype n = texte.size(), m = avant.size();
  // The part after the cursor is unchanged; the new characters end at the cursor.
  qsizetype fin = 0;
  const qsizetype finMax = std::min({m, n, n - curseur});
  while (fin < finMax && texte[n - 1 - fin] == avant[m - 1 - fin]) ++fin;
  qsizetype debut = 0;
  const qsizetype debutMax = std::min(m, n) - fin;
  while (debut < debutMax && texte[debut] == avant[debut]) ++debut;
  const QString apport = texte.mid(debut, n - debut - fin);

  const bool masque = !boite_->inputMask().isEmpty();
  QString garde;
  bool refus = false;
  qsizetype dernier = 0;  // in a mask: after the last letter or digit kept
  for (QChar c : apport) {
    QChar k = filtre_(c);
    // A digit place of a mask takes only 0-9; the mask itself refuses letters.
    if (masque && k.isNumber() && !(k >= u'0' && k <= u'9')) k = QChar();
    if (k.isNull()) {
      refus = true;
      if (masque) garde += QChar(u' ');  // the place stays blank
    } else {
      garde += k;
      if (k.isLetterOrNumber()) dernier = garde.size();
    }
  }
  // What is brought in only fills the room left below the limit; characters of a
  // longer text shown earlier stay until they are removed.
  if (!masque && longueur_ >= 0) {
    const qsizetype reste = n - apport.size();
    garde.truncate(std::max<qsizetype>(0, longueur_ - reste));
  }
  if (!refus && garde == apport) return Acceptable;

  texte = texte.left(debut) + garde + texte.right(fin);
  if (masque) texte.replace(blanc_, QChar(u' '));  // the form in which a mask takes a text
  curseur = static_cast<int>(debut + (masque ? dernier : garde.size()));
  avant_ = texte;
  return Acceptable;
}

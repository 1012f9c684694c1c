#pragma once
// The four identification dialogs of "SAISIE": region, departement, care
// structure, centre number. Each leaves its answer in the program state the moment
// it is given; which button closed the dialog does not matter.

#include <QStringList>

#include "kit/Ecran.h"

namespace Ui {
class TNctrDlg;
class TNRegDlg;
class TNDepDlg;
class TNSpeDlg;
}  // namespace Ui
struct Etat;
struct Ecrans;

class TNctrDlg final : public Formulaire<Ui::TNctrDlg> {
  Q_OBJECT
 public:
  TNctrDlg(Etat& etat, Ecrans& ecrans, QWidget* parent = nullptr);
  ~TNctrDlg() override;
  void OKBtnClick();
  // The number box: emptied before the dialog is shown, its text read afterwards.
  void VideNumero();
  QString Numero() const;

 protected:
  void Valide() override { OKBtnClick(); }

 private:
  Etat& etat_;
};

class TNRegDlg final : public Formulaire<Ui::TNRegDlg> {
  Q_OBJECT
 public:
  TNRegDlg(Etat& etat, Ecrans& ecrans, QWidget* parent = nullptr);
  ~TNRegDlg() override;
  void CRegChange();
  // No region chosen, before the dialog is shown.
  void Vide();

 private:
  Etat& etat_;
};

class TNDepDlg final : public Formulaire<Ui::TNDepDlg> {
  Q_OBJECT
 public:
  TNDepDlg(Etat& etat, Ecrans& ecrans, QWidget* parent = nullptr);
  ~TNDepDlg() override;
  void CDepChange();
  // The departements offered, none chosen, before the dialog is shown.
  void Propose(const QStringList& departements);

 private:
  Etat& etat_;
};

class TNSpeDlg final : public Formulaire<Ui::TNSpeDlg> {
  Q_OBJECT
 public:
  TNSpeDlg(Etat& etat, Ecrans& ecrans, QWidget* parent = nullptr);
  ~TNSpeDlg() override;
  void CSpeChange();
  // No structure chosen, before the dialog is shown.
  void Vide();

 private:
  Etat& etat_;
};

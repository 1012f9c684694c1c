#pragma once
// The help screens: one small window per section of the entry pages, showing a
// short guide in Memo1 and closed only by "Retour" (Button1). They are not scaled.

#include "kit/Ecran.h"

namespace Ui {
class TTAide1;
class TTAide2;
class TTAide3;
class TTAide4;
class TTAide5;
class TTAide6;
class TTAide7;
class TTAide8;
class TTAide10;
class TTAide11;
class TTAide12;
class TTAide13;
class TTAide14;
}  // namespace Ui
struct Etat;
struct Ecrans;

// A help screen with its designer form Forme (Ui::TTAide1, ...): a window without
// border icons at the place its form names, sized as its form, whose only action,
// "Retour" (Button1), closes it.
template <class Forme>
class Aide : public Formulaire<Forme> {
 public:
  Aide(Etat& etat, Ecrans& ecrans, QWidget* parent = nullptr);
  ~Aide() override;
  void Button1Click() { this->accept(); }  // "Retour"
};

// The thirteen screens, one per form (the numbering skips 9).
class TTAide1 final : public Aide<Ui::TTAide1> {
  using Aide::Aide;
};
class TTAide2 final : public Aide<Ui::TTAide2> {
  using Aide::Aide;
};
class TTAide3 final : public Aide<Ui::TTAide3> {
  using Aide::Aide;
};
class TTAide4 final : public Aide<Ui::TTAide4> {
  using Aide::Aide;
};
class TTAide5 final : public Aide<Ui::TTAide5> {
  using Aide::Aide;
};
class TTAide6 final : public Aide<Ui::TTAide6> {
  using Aide::Aide;
};
class TTAide7 final : public Aide<Ui::TTAide7> {
  using Aide::Aide;
};
class TTAide8 final : public Aide<Ui::TTAide8> {
  using Aide::Aide;
};
class TTAide10 final : public Aide<Ui::TTAide10> {
  using Aide::Aide;
};
class TTAide11 final : public Aide<Ui::TTAide11> {
  using Aide::Aide;
};
class TTAide12 final : public Aide<Ui::TTAide12> {
  using Aide::Aide;
};
class TTAide13 final : public Aide<Ui::TTAide13> {
  using Aide::Aide;
};
class TTAide14 final : public Aide<Ui::TTAide14> {
  using Aide::Aide;
};

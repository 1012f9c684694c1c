/*
 * Prepares and dismantles the state that screen tests start from. The base constructor points the
 * program at a temporary directory, then the derived one pins date and screen size before it
 * creates the screens. Prepare writes the data file, opens the centre and sets the unit codes;
 * PrepareIdentifie adds the current record on top. The remaining helpers turn boxes and lists into
 * comparable values, or run a function under an unprivileged user.
 */
#include "Banc.h"
#include "store/Donnees.h"

#include <QListView>
#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

#include "kit/Couleurs.h"
#include "kit/Systeme.h"

void PrintTo(const QColor& c, std::ostream* os) { *os << c.name().toStdString(); }
void PrintTo(Genre g, std::ostream* os) { *os << TitreDe(g).toStdString(); }

void PrintTo(const VueBoite& v, std::ostream* os) {
  *os << TitreDe(v.genre).toStdString() << " \"" << v.texte.toStdString() << '"';
  if (v.position) *os << " at " << v.position->x() << ',' << v.position->y();
}

VueBoite Err(const char* texte, std::optional<QPoint> position) {
  return {Genre::Erreur, QString::fromUtf8(texte), position};
}

VueBoite Avt(const char* texte) { return {Genre::Avertissement, QString::fromUtf8(texte), {}}; }

std::vector<VueBoite> VuesDe(const Repondeur& r) {
  std::vector<VueBoite> v;
  for (const BoiteVue& b : r.Vues()) v.push_back({b.genre, b.texte, b.position});
  return v;
}

void Decoche(QAbstractButton* b, const QColor& fond) {
  const bool exclusif = b->autoExclusive();
  // Qt refuses to uncheck the selected button of an exclusive group, so exclusivity is lifted for
  // the change and then put back as found.
  b->setAutoExclusive(false);
  b->setChecked(false);
  b->setAutoExclusive(exclusif);
  Peint(b, fond);
}

QStringList Textes(const QListView* l) {
  QStringList t;
  const QAbstractItemModel* m = l->model();
  for (int i = 0; i < m->rowCount(); ++i) t << m->index(i, 0).data().toString();
  return t;
}

BancFichier::BancFichier() {
  etat.Repertoire = tmp.path().toStdString();
  etat.NomFichier = "FIB.DAT";
}

Banc::Banc() {
  FixeAujourdhui(QDate(2026, 12, 20));
  FixeTailleEcran(QSize(640, 480));
  ecrans.Cree(etat);
}

Banc::~Banc() {
  FixeAujourdhui(QDate());
  FixeTailleEcran(QSize());
}

void Banc::Centre() {
  etat.AfficheMsg = true;
  etat.LitSaisie2 = true;
  etat.AnCour = 2026;
  etat.NomFichier = "FIB.DAT";
  PrepFib(etat, "FIB.DAT", true);
  PrepFib(etat, "ESSAIFIB.DAT", false);
}

void Banc::Prepare(const FibRec& entete, const std::vector<FibRec>& fiches) {
  // Written before Centre(), which then finds this file instead of creating a blank one.
  EcritFichier(Fib(), entete, fiches);
  Centre();
  etat.UniteCode.fill(3);
}

void Banc::PrepareIdentifie(const FibRec& entete, const std::vector<FibRec>& fiches) {
  Prepare(entete, fiches);
  etat.CurFib = entete;
  for (float FibRec::*s : SlotsUnites) etat.CurFib.*s = -1.0f;
}

namespace {
constexpr uid_t Ordinaire = 65534;  // nobody
}

int EnUtilisateur(const std::function<int()>& f) {
  const pid_t enfant = ::fork();
  if (enfant < 0) return -1;
  if (enfant == 0) {
    // Groups go before the user id, since the right to change them goes with root. A failed step
    // exits with 120, so f never runs as root.
    if (::geteuid() == 0 &&
        (::setgroups(0, nullptr) != 0 || ::setresgid(Ordinaire, Ordinaire, Ordinaire) != 0 ||
         ::setresuid(Ordinaire, Ordinaire, Ordinaire) != 0))
      ::_exit(120);
    ::_exit(f());
  }
  int statut = 0;
  // -1 also covers a child killed by a signal. Only the low 8 bits of f's result come back: 256
  // reads as 0.
  if (::waitpid(enfant, &statut, 0) != enfant || !WIFEXITED(statut)) return -1;
  return WEXITSTATUS(statut);
}

void Cede(const std::filesystem::path& p) {
  if (::geteuid() != 0) return;
  if (::lchown(p.c_str(), Ordinaire, Ordinaire) != 0) return;
  // symlink_status keeps a link to a folder from being walked.
  if (std::filesystem::is_directory(std::filesystem::symlink_status(p)))
    for (const auto& f : std::filesystem::recursive_directory_iterator(p))
      if (::lchown(f.path().c_str(), Ordinaire, Ordinaire) != 0) return;
}

/*
 * Words the outcome of taking the folder's lock: a refusal ends in a null pointer, whereas a
 * read-only folder still yields a lock for the caller to question.
 */
#include "app/Verrou.h"

#include <QDateTime>
#include <QString>

#include "kit/Boites.h"
#include "store/ErreurES.h"

namespace fs = std::filesystem;

namespace {
QString Date(const std::string& depuis) {
  const QDateTime t =
      QDateTime::fromString(QString::fromStdString(depuis), QStringLiteral("yyyy-MM-dd HH:mm:ss"));
  // An unreadable date only drops its part of the message. "2024-03-05 14:07:33" gives " depuis le
  // 05/03/2024 à 14:07".
  if (!t.isValid()) return {};
  return QStringLiteral(" depuis le %1 à %2")
      .arg(t.toString(QStringLiteral("dd/MM/yyyy")), t.toString(QStringLiteral("HH:mm")));
}
}  // namespace

std::unique_ptr<VerrouDossier> VerrouDonnees(const fs::path& dossier) {
  PriseVerrou p = PrendVerrou(dossier);
  if (!p.verrou) {
    QString texte = QStringLiteral("VIGIGLUCO est déjà ouvert sur ce dossier de données");
    if (!p.autre.machine.empty())
      texte += QStringLiteral("\n(sur la machine « %1 »%2)")
                   .arg(QString::fromStdString(p.autre.machine), Date(p.autre.depuis));
    BoiteErreur(texte);
    return nullptr;
  }
  if (p.verrou->LectureSeule())
    BoiteErreur(QString::fromStdString(ErreurES::Texte(ErreurES::LectureSeule)));
  // The move must be written out: a member of a local is not moved implicitly, and a unique_ptr
  // cannot be copied.
  return std::move(p.verrou);
}

/*
 * Lets a second start on the same folder bring the running program's window forward. The first
 * instance listens on a local socket; the second connects, sends one line and waits for the
 * answer. Both derive the socket's name from the user and the folder, so they meet without sharing
 * anything else.
 */
#include "app/PremierPlan.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QLocalSocket>
#include <QWidget>
#include <unistd.h>

namespace {

// The newline is part of both messages: it marks the end for the reader, and readLine keeps it, so
// the comparison needs it too.
const QByteArray Demande = "premier-plan\n";
const QByteArray Reponse = "ok\n";

// The window the user works in: the screen over the others, else the active one,
// else the last one shown.
QWidget* Fenetre() {
  if (QWidget* w = QApplication::activeModalWidget()) return w;
  if (QWidget* w = QApplication::activeWindow()) return w;
  QWidget* trouvee = nullptr;
  // Popups and tool tips are passed over; with no visible window the result is null and MetDevant
  // does nothing.
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->isVisible() && (w->windowType() == Qt::Window || w->windowType() == Qt::Dialog))
      trouvee = w;
  return trouvee;
}

void MetDevant() {
  QWidget* w = Fenetre();
  if (!w) return;
  if (w->isMinimized()) w->showNormal();
  w->raise();
  w->activateWindow();
}

}  // namespace

QString NomPremierPlan(const std::filesystem::path& dossier) {
  std::error_code ec;
  // Two spellings of one folder, such as /a/b/../c and /a/c, must give the same name.
  std::filesystem::path chemin = std::filesystem::weakly_canonical(dossier, ec);
  if (ec) chemin = std::filesystem::absolute(dossier, ec);
  const QByteArray empreinte = QCryptographicHash::hash(QByteArray::fromStdString(chemin.string()),
                                                        QCryptographicHash::Sha256)
                                   .toHex()
                                   .left(20);
  return QStringLiteral("vigigluco-%1-%2").arg(::getuid()).arg(QString::fromLatin1(empreinte));
}

// Call it only while holding the folder's lock, because removeServer would also take the name from
// a live instance. Listening lasts as long as the returned object.
std::unique_ptr<QLocalServer> EcoutePremierPlan(const std::filesystem::path& dossier) {
  auto serveur = std::make_unique<QLocalServer>();
  serveur->setSocketOptions(QLocalServer::UserAccessOption);
  const QString nom = NomPremierPlan(dossier);
  // The folder's lock is ours: a socket of that name was left by a program that died.
  QLocalServer::removeServer(nom);
  if (!serveur->listen(nom)) return nullptr;  // the second start then shows the lock's box
  QLocalServer* s = serveur.get();
  QObject::connect(s, &QLocalServer::newConnection, s, [s] {
    while (QLocalSocket* c = s->nextPendingConnection()) {
      QObject::connect(c, &QLocalSocket::disconnected, c, &QObject::deleteLater);
      QObject::connect(c, &QLocalSocket::readyRead, c, [c] {
        // A line may arrive in pieces; the rest raises readyRead again.
        if (!c->canReadLine()) return;
        if (c->readLine() == Demande) {
          MetDevant();
          c->write(Reponse);
          c->flush();
        }
        c->disconnectFromServer();
      });
    }
  });
  return serveur;
}

// The wait, in milliseconds, applies to each step and not to the whole: with 500, connecting and
// writing may each take that long before reading starts.
bool DemandePremierPlan(const std::filesystem::path& dossier, int attente) {
  QLocalSocket s;
  s.connectToServer(NomPremierPlan(dossier));
  if (!s.waitForConnected(attente)) return false;
  s.write(Demande);
  if (!s.waitForBytesWritten(attente)) return false;
  QByteArray lu;
  while (!lu.contains('\n') && s.waitForReadyRead(attente)) lu += s.readAll();
  return lu == Reponse;
}

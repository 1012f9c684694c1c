#pragma once
// Runs the built fibtool as a process.

#include <QProcess>
#include <QString>
#include <QStringList>

struct Sortie {
  int code = -1;
  QByteArray out, err;
};

inline Sortie Lance(const QStringList& args) {
  QProcess p;
  p.start(QStringLiteral(FIBTOOL), args);
  p.waitForFinished(120000);
  return {p.exitCode(), p.readAllStandardOutput(), p.readAllStandardError()};
}

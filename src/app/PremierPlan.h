#pragma once
// A second start on a data folder already open on this machine (the menu entry
// clicked twice) brings the running program's window to the front instead of
// refusing: the running program listens on a local socket named after its data
// folder, for its user only, and the second start asks it there.

#include <QLocalServer>
#include <QString>
#include <filesystem>
#include <memory>

// The socket's name for a data folder: one per user and folder.
QString NomPremierPlan(const std::filesystem::path& dossier);

// The running program's side, while it holds the folder's lock: each request
// raises its active window (a screen over the others first), which answers once done.
std::unique_ptr<QLocalServer> EcoutePremierPlan(const std::filesystem::path& dossier);

// The second start's side: true when the program running on the folder answered
// within `attente` milliseconds, its window then in front.
bool DemandePremierPlan(const std::filesystem::path& dossier, int attente = 3000);

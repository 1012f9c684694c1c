#pragma once
// The run-time I/O error: its code and its French text.

#include <cerrno>
#include <stdexcept>
#include <string>

class ErreurES : public std::runtime_error {
 public:
  explicit ErreurES(int code) : std::runtime_error(Texte(code)), code_(code) {}
  // A failure the file layer words itself.
  ErreurES(int code, const std::string& texte) : std::runtime_error(texte), code_(code) {}

  // A write refused because the data folder is read-only (the run-time's
  // write-protected disk).
  static constexpr int LectureSeule = 150;
  // A copy read back from its disk that differs from what was written.
  static constexpr int Relecture = 30;
  int Code() const { return code_; }

  // The run-time code of a system error number.
  static int CodeSysteme(int e) {
    switch (e) {
      case ENOENT: return 2;
      case ENOTDIR: return 3;
      case EMFILE: return 4;
      case EACCES:
      case EPERM:
      case EROFS:
      case EISDIR: return 5;
      case ENOSPC:
      case EDQUOT: return 101;
      // A device or network share that fails: not an access refused (EIO is 5 too).
      case EIO: return 31;
      default: return e;
    }
  }

  static std::string Texte(int code) {
    switch (code) {
      case 2: return "Fichier non trouvé";
      case 5: return "Accès au fichier refusé";
      case 100: return "Lecture au delà de la fin de fichier";
      case 101: return "Disque plein";
      case LectureSeule:
        return "Le dossier de données est en lecture seule : les fiches peuvent être lues, "
               "mais rien ne peut y être enregistré";
      default: return "Erreur E/S " + std::to_string(code);
    }
  }

 private:
  int code_;
};

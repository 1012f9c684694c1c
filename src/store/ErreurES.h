#pragma once
// The run-time I/O error: its code and its French text.

#include <stdexcept>
#include <string>

class ErreurES : public std::runtime_error {
 public:
  explicit ErreurES(int code) : std::runtime_error(Texte(code)), code_(code) {}
  int Code() const { return code_; }

  static std::string Texte(int code) {
    switch (code) {
      case 2: return "Fichier non trouvé";
      case 5: return "Accès au fichier refusé";
      case 100: return "Lecture au delà de la fin de fichier";
      case 101: return "Disque plein";
      default: return "Erreur E/S " + std::to_string(code);
    }
  }

 private:
  int code_;
};

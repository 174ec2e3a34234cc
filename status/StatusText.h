// The printer's 20-character status text and its six fields.
#pragma once

#include <QString>
#include <array>

// 20 single-byte characters followed by a NUL, created as blanks before each query.
class EstadoImpressoraTexto {
  public:
    static constexpr std::size_t kLength = 20;

    EstadoImpressoraTexto() {
        bytes_.fill(' ');
        bytes_[kLength] = '\0';
    }

    char* data() { return bytes_.data(); }
    // The 20 characters as the library left them, converted from Windows-1252.
    QString text() const;

  private:
    std::array<char, kLength + 1> bytes_;
};

// The six fields cut from the status text, each still unconverted.
struct StatusFields {
    QString EstadoParametros;   // positions 1-2, decimal
    QString CampoComErro;       // positions 3-4, shown as it stands
    QString EstadoComunicacao;  // positions 5-8, hexadecimal
    QString EstadoImpressora;   // positions 9-12, hexadecimal
    QString EstadoFiscal;       // positions 13-16, hexadecimal
    QString EstadoExecucao;     // positions 17-20, hexadecimal

    static StatusFields cut(const QString& statusText);
};

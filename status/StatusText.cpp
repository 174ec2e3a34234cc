/*
 * Converts the raw status buffer to text and cuts it at fixed positions.
 */
#include "status/StatusText.h"

#include "text/Windows1252.h"

QString EstadoImpressoraTexto::text() const {
    return fromWindows1252(bytes_.data(), kLength);
}

// The widths 2+2+4+4+4+4 cover all 20 characters; mid() gives a short or empty field if the text
// ends early.
StatusFields StatusFields::cut(const QString& statusText) {
    return StatusFields{
        .EstadoParametros = statusText.mid(0, 2),
        .CampoComErro = statusText.mid(2, 2),
        .EstadoComunicacao = statusText.mid(4, 4),
        .EstadoImpressora = statusText.mid(8, 4),
        .EstadoFiscal = statusText.mid(12, 4),
        .EstadoExecucao = statusText.mid(16, 4),
    };
}

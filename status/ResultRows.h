// The seven rows of the result panel, as the refresh writes them.
#pragma once

#include <QString>

enum class ResultRow { Comando = 1, Parametros, Comunicacao, Impressora, Fiscal, Execucao, Retorno };

class ResultRows {
  public:
    virtual ~ResultRows() = default;
    virtual void setRow(ResultRow row, const QString& text) = 0;
};

// The base of the program's own errors: a text meant for the user.
#pragma once

#include <QByteArray>
#include <QString>
#include <exception>

class Exception : public std::exception {
  public:
    explicit Exception(QString message);

    const QString& message() const { return message_; }
    const char* what() const noexcept override { return utf8_.constData(); }

  private:
    QString message_;
    QByteArray utf8_;
};

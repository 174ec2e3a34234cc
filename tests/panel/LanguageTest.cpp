// Qt's own texts in the panel: its confirmation boxes ask in Portuguese when the system speaks it.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCoreApplication>
#include <QLibraryInfo>
#include <QMessageBox>
#include <QTranslator>

#include "QtTranslations.h"

namespace {

// With Qt's Brazilian Portuguese texts installed, a Yes/No box answers in Portuguese.
TEST(QtTranslationsTest, BrazilianPortugueseTurnsQtsOwnButtonsPortuguese) {
    QTranslator* translator = installQtTranslations(QLocale(QLocale::Portuguese, QLocale::Brazil));
    ASSERT_NE(translator, nullptr) << "no qtbase_pt_BR.qm under "
                                   << QLibraryInfo::path(QLibraryInfo::TranslationsPath).toStdString();
    QMessageBox box(QMessageBox::Question, QString(), QString(), QMessageBox::Yes | QMessageBox::No);
    box.show();  // the buttons take their texts from the theme as the box is shown
    QString yes = box.button(QMessageBox::Yes)->text();
    QString no = box.button(QMessageBox::No)->text();
    QCoreApplication::removeTranslator(translator);
    delete translator;
    EXPECT_EQ(yes.remove(u'&'), QStringLiteral("Sim"));
    EXPECT_EQ(no.remove(u'&'), QStringLiteral("Não"));
}

TEST(QtTranslationsTest, ALanguageQtDoesNotSpeakLeavesItInEnglish) {
    EXPECT_EQ(installQtTranslations(QLocale(QLocale::Zulu)), nullptr);
}

}  // namespace

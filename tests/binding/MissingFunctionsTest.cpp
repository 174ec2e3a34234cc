// The program on a stand-in library that lacks three functions: one error box that counts them and
// lists all three in its details, stderr naming them, a non-zero exit, and no window.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <vector>

#include "app/LoadedLibrary.h"
#include "app/Startup.h"
#include "toolkit/Dialogs.h"

namespace {

class BoxesShown final : public DialogPresenter {
  public:
    void showMessage(const QString& text) override { messages.push_back(text); }
    void showError(const QString& text, const QString& list) override {
        errors.push_back(text);
        details.push_back(list);
    }
    std::vector<QString> messages;
    std::vector<QString> errors;
    std::vector<QString> details;
};

const QString kExpectedBox =
    QStringLiteral("A biblioteca libInterfaceZavro.so carregada de " ZAVRO_LACKING_DIR
                   "/libInterfaceZavro.so não tem 3 das 148 funções que o programa chama. "
                   "Os detalhes listam cada uma.");

const QString kExpectedStderr =
    QStringLiteral("A biblioteca libInterfaceZavro.so carregada de " ZAVRO_LACKING_DIR
                   "/libInterfaceZavro.so não tem estas funções: "
                   "ZAVRO_Fiscal_Pagamento, ZAVRO_Obter_GT, ZAVRO_Display_Inicializar");

bool theWindowExists() {
    for (const QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->objectName() == QStringLiteral("Form1"))
            return true;
    }
    return false;
}

TEST(MissingFunctions, TheStandInIsTheLibraryTheLoaderBound) {
    EXPECT_EQ(LoadedLibrary::inspect().path, QStringLiteral(ZAVRO_LACKING_DIR "/libInterfaceZavro.so"));
}

TEST(MissingFunctions, OneErrorBoxAndStderrNameAllThreeAndNoWindowOpens) {
    BoxesShown boxes;
    setDialogPresenter(&boxes);
    // Should the window open after all, its event loop ends at once and the checks below fail.
    QTimer closeAWindowThatOpened;
    closeAWindowThatOpened.setSingleShot(true);
    QObject::connect(&closeAWindowThatOpened, &QTimer::timeout, qApp, &QCoreApplication::quit);
    closeAWindowThatOpened.start(0);
    testing::internal::CaptureStderr();
    const int exitCode = runExemplo();
    const std::string stderrText = testing::internal::GetCapturedStderr();
    setDialogPresenter(nullptr);

    EXPECT_NE(exitCode, 0);
    EXPECT_TRUE(boxes.messages.empty());
    ASSERT_EQ(boxes.errors.size(), 1u);
    EXPECT_EQ(boxes.errors[0], kExpectedBox);
    EXPECT_EQ(boxes.details[0],
              QStringLiteral("ZAVRO_Fiscal_Pagamento\nZAVRO_Obter_GT\nZAVRO_Display_Inicializar"));
    EXPECT_EQ(QString::fromLocal8Bit(stderrText), kExpectedStderr + u'\n');
    EXPECT_FALSE(theWindowExists());
}

}  // namespace

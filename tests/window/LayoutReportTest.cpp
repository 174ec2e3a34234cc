// What --check-layout prints for a face: its family and size on the output, and a face of fixed
// pitch (what draws the panel's lights as dots) as a fault with a failing exit code.
#include <gtest/gtest.h>

#include <QFont>
#include <sstream>

#include "vocabulary/look/LayoutReport.h"

namespace {

struct FaceCase {
    const char* family;
    const char* printed;
    const char* fault;  // on the error stream; empty when none
    int exitCode;
};

const FaceCase kFaces[] = {
    {"DejaVu Sans", "Fonte do menu: DejaVu Sans, 12 px\nNenhum rótulo cortado.\n", "", 0},
    {"DejaVu Sans Mono", "Fonte do menu: DejaVu Sans Mono, 12 px\nNenhum rótulo cortado.\n",
     "Fonte de largura fixa do menu: DejaVu Sans Mono\n", 1},
};

TEST(LayoutReportTest, PrintsEachFaceAndFailsOnAFixedPitchOne) {
    for (const FaceCase& c : kFaces) {
        SCOPED_TRACE(c.family);
        std::ostringstream out;
        std::ostringstream errors;
        LayoutReport report(out, errors);
        QFont font(QString::fromLatin1(c.family));
        font.setPixelSize(12);
        report.font(QStringLiteral("do menu"), font);
        EXPECT_EQ(report.finish(), c.exitCode);
        EXPECT_EQ(out.str(), c.printed);
        EXPECT_EQ(errors.str(), c.fault);
    }
}

}  // namespace

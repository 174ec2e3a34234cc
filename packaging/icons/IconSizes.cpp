// Build-time tool: writes the menu icon in each hicolor size from the one small picture we draw.
// Usage: zavro_icon_sizes INPUT.png OUTPUT_FOLDER NAME SIZE...
// Writes OUTPUT_FOLDER/<SIZE>x<SIZE>/apps/NAME.png for each SIZE.
#include <QDir>
#include <QImage>
#include <QString>
#include <cstdio>

namespace {

// The picture is pixel art: enlarging it by a whole factor with nearest pixels keeps its edges
// sharp; only the last step to a size that is not a whole multiple is smoothed.
QImage scaledIcon(const QImage& source, int size) {
    const int factor = (size + source.width() - 1) / source.width();
    const QImage enlarged = source.scaled(source.width() * factor, source.height() * factor,
                                          Qt::IgnoreAspectRatio, Qt::FastTransformation);
    if (enlarged.width() == size && enlarged.height() == size) {
        return enlarged;
    }
    return enlarged.scaled(size, size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

bool writeSize(const QImage& source, const QString& folder, const QString& name, int size) {
    const QString appsFolder = QStringLiteral("%1/%2x%2/apps").arg(folder).arg(size);
    if (!QDir().mkpath(appsFolder)) {
        std::fprintf(stderr, "zavro_icon_sizes: cannot create %s\n", qPrintable(appsFolder));
        return false;
    }
    const QString path = appsFolder + QLatin1Char('/') + name + QStringLiteral(".png");
    if (!scaledIcon(source, size).save(path, "PNG")) {
        std::fprintf(stderr, "zavro_icon_sizes: cannot write %s\n", qPrintable(path));
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 5) {
        std::fprintf(stderr, "usage: zavro_icon_sizes INPUT.png OUTPUT_FOLDER NAME SIZE...\n");
        return 2;
    }
    const QImage source(QString::fromLocal8Bit(argv[1]));
    if (source.isNull() || source.width() != source.height()) {
        std::fprintf(stderr, "zavro_icon_sizes: %s is not a square picture\n", argv[1]);
        return 1;
    }
    const QString folder = QString::fromLocal8Bit(argv[2]);
    const QString name = QString::fromLocal8Bit(argv[3]);
    const QImage picture = source.convertToFormat(QImage::Format_ARGB32);
    for (int index = 4; index < argc; ++index) {
        bool isNumber = false;
        const int size = QString::fromLocal8Bit(argv[index]).toInt(&isNumber);
        if (!isNumber || size <= 0) {
            std::fprintf(stderr, "zavro_icon_sizes: bad size '%s'\n", argv[index]);
            return 2;
        }
        if (!writeSize(picture, folder, name, size)) {
            return 1;
        }
    }
    return 0;
}

// Contact sheet of pictures as the app draws them (QSvgRenderer), each at its
// view-box size and at a fixed cell size, on a light and a dark strip, so the
// artwork can be judged at the sizes the screens use.
//
//   iconrender OUT.png CELL COLUMNS FILE...   (SVG or PNG files)

#include <QtGui/QFont>
#include <QtGui/QGuiApplication>
#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <QtSvg/QSvgRenderer>
#include <QtCore/QFileInfo>
#include <cstdio>

// Returns 2 for too few arguments, 1 when a picture could not be loaded and 0 otherwise. A bad
// file is counted once per band, so failures serves only as zero or not zero.
int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    // Five is the program name, OUT, CELL, COLUMNS and at least one FILE.
    if (args.size() < 5) {
        std::fprintf(stderr, "usage: iconrender OUT.png CELL COLUMNS FILE...\n");
        return 2;
    }
    const int cell = args.at(2).toInt();
    const int columns = qMax(1, args.at(3).toInt());
    const QStringList files = args.mid(4);
    const int labelH = 14;
    const int small = 46;
    const int colW = cell + small + 24;
    const int rowH = cell + labelH + 12;
    // Rounds up: 7 files in 3 columns give (7 + 2) / 3 = 3 rows. The sheet is twice that high, the
    // light band above the dark one.
    const int rows = int((files.size() + columns - 1) / columns);
    QImage sheet(columns * colW, rows * rowH * 2, QImage::Format_ARGB32_Premultiplied);
    sheet.fill(QColor("#F5F7FA"));
    QPainter p(&sheet);
    p.fillRect(0, rows * rowH, sheet.width(), rows * rowH, QColor("#263238"));
    p.setRenderHint(QPainter::Antialiasing);
    QFont font;
    font.setPixelSize(10);
    p.setFont(font);

    int failures = 0;
    for (int band = 0; band < 2; ++band) {
        for (int i = 0; i < files.size(); ++i) {
            const int x = (i % columns) * colW + 6;
            const int y = band * rows * rowH + (i / columns) * rowH + 6;
            const QString &file = files.at(i);
            QSizeF box;
            if (file.endsWith(".svg")) {
                QSvgRenderer r(file);
                if (!r.isValid()) {
                    // The place in the grid stays empty, and the other pictures keep their
                    // positions.
                    ++failures;
                    continue;
                }
                box = r.viewBoxF().size();
                // The smaller ratio fits the whole picture: a 24x12 box in a cell of 96 gives
                // min(4, 8) = 4, so it is drawn 96x48 and moved down by 24 to sit in the middle.
                const qreal k = qMin(cell / box.width(), cell / box.height());
                const QSizeF s = box * k;
                r.render(&p, QRectF(x + (cell - s.width()) / 2, y + (cell - s.height()) / 2, s.width(), s.height()));
                const qreal ks = qMin(small / box.width(), small / box.height());
                const QSizeF ss = box * ks;
                r.render(&p, QRectF(x + cell + 8, y + (small - ss.height()) / 2, ss.width(), ss.height()));
            } else {
                QImage img(file);
                if (img.isNull()) {
                    ++failures;
                    continue;
                }
                box = img.size();
                // Raster pictures fill both squares, whatever their own proportions.
                p.drawImage(QRectF(x, y, cell, cell), img);
                p.drawImage(QRectF(x + cell + 8, y, small, small), img);
            }
            p.setPen(band ? QColor("#ECEFF1") : QColor("#263238"));
            p.drawText(QRectF(x, y + cell + 2, colW - 8, labelH), Qt::AlignLeft,
                       QStringLiteral("%1 %2x%3").arg(QFileInfo(file).baseName())
                           .arg(box.width()).arg(box.height()));
        }
    }
    // Painting has to be finished before the image is written out.
    p.end();
    sheet.save(args.at(1));
    return failures ? 1 : 0;
}

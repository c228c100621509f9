#include "ui/dialog_frame.h"

#include <QFont>
#include <QIcon>
#include <QKeyEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPalette>
#include <QPixmap>
#include <QPushButton>

#include "ui/fixed_size.h"
#include "ui/fonts.h"
#include "ui/label_fit.h"

namespace kestrune {

namespace {

// The dialogs' light blue, stored as 0xF7CFA6 (blue, green, red).
QColor DialogBackground() { return QColor(166, 207, 247); }

constexpr int kGlyphSize = 16;

// A small picture drawn on a transparent square at twice the size, so it stays
// sharp on high-density screens.
template <typename Draw>
QIcon GlyphIcon(Draw draw) {
    QPixmap pixmap(kGlyphSize * 2, kGlyphSize * 2);
    pixmap.fill(Qt::transparent);
    {
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.scale(2.0, 2.0);
        draw(painter);
    }
    pixmap.setDevicePixelRatio(2.0);
    return QIcon(pixmap);
}

// A green check mark, as on the standard OK button.
QIcon CheckMarkIcon() {
    return GlyphIcon([](QPainter& painter) {
        QPainterPath tick;
        tick.moveTo(2.5, 8.5);
        tick.lineTo(6.5, 12.5);
        tick.lineTo(13.5, 3.5);
        painter.setPen(QPen(QColor(0, 128, 0), 2.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.drawPath(tick);
    });
}

// A red cross, as on the standard Cancel button.
QIcon CrossIcon() {
    return GlyphIcon([](QPainter& painter) {
        painter.setPen(QPen(QColor(200, 0, 0), 2.6, Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(QPointF(3.5, 3.5), QPointF(12.5, 12.5));
        painter.drawLine(QPointF(12.5, 3.5), QPointF(3.5, 12.5));
    });
}

}  // namespace

TDialog::TDialog(QPoint screenPosition, QSize clientSize, QWidget* parent)
    : QDialog(parent), screenPosition_(screenPosition) {
    // A fixed dialog border: title and close box only, no resizing.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    setFixedSize(clientSize);
    KeepFixedSizeWhenMaximized(*this);
    setModal(true);
    move(screenPosition_);  // the frame's top-left corner, as for the main window

    QPalette colors = palette();
    colors.setColor(QPalette::Window, DialogBackground());
    setPalette(colors);
    setAutoFillBackground(true);

    setFont(StandardFont());
}

void TDialog::reject() { done(mrCancel); }

void TDialog::SetDefaultButton(QPushButton* button, ModalResult result) {
    MarkDefault(button, result);
    connect(button, &QPushButton::clicked, this, [this, result] { done(result); });
}

void TDialog::MarkDefault(QPushButton* button, ModalResult result) {
    button->setDefault(true);
    if (result == mrOk) button->setIcon(CheckMarkIcon());
}

void TDialog::SetCancelButton(QPushButton* button, ModalResult result) {
    cancelButton_ = button;
    if (result == mrCancel) button->setIcon(CrossIcon());
    connect(button, &QPushButton::clicked, this, [this, result] { done(result); });
}

void TDialog::showEvent(QShowEvent* event) {
    move(screenPosition_);
    // A longer translation of "Cancel" with its cross, such as "Abbrechen".
    if (cancelButton_ != nullptr) WidenButtonToText(*cancelButton_);
    QDialog::showEvent(event);
}

void TDialog::keyPressEvent(QKeyEvent* event) {
    if (event->matches(QKeySequence::Cancel)) {
        // Esc presses the cancel button; without one it does nothing.
        if (cancelButton_ != nullptr && cancelButton_->isEnabled()) cancelButton_->click();
        return;
    }
    QDialog::keyPressEvent(event);
}

}  // namespace kestrune

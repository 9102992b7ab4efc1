#pragma once

#include <QWidget>

class QLabel;

// A colour swatch that the user can focus, click and type at, standing for one colour option.
// Its colour is the value itself: there is no other copy of it while the dialog is open.
class ColorBox : public QWidget {
    Q_OBJECT

public:
    explicit ColorBox(QWidget* parent = nullptr);

    // The program's 0x00BBGGRR value, kept whole even when only its low three bytes show.
    qint32 color() const { return m_color; }
    void setColor(qint32 value);
    // What a click on the box does, for whoever presses it without the mouse (a screen reader).
    void click();

    // The caption beside a box is the only sign of the box's focus. Focused, it stands on the
    // selection colour in a text colour that reads there; otherwise it is button text on the page.
    static void markCaption(QLabel* caption, bool focused);

Q_SIGNALS:
    void clicked();
    // The character code of a key typed while the box has the focus (13 Enter, 32 Space).
    void keyPressed(int keyAscii);
    void gotFocus();
    void lostFocus();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    qint32 m_color = 0;
    bool m_pressed = false;
};

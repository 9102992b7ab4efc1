#pragma once

#include <QWidget>

// A colour swatch that the user can focus, click and type at, standing for one colour option.
// Its colour is the value itself: there is no other copy of it while the dialog is open.
class ColorBox : public QWidget
{
    Q_OBJECT

public:
    explicit ColorBox(QWidget *parent = nullptr);

    // The program's 0x00BBGGRR value, kept whole even when only its low three bytes show.
    qint32 color() const { return m_color; }
    void setColor(qint32 value);
    // What a click on the box does, for whoever presses it without the mouse (a screen reader).
    void click();

Q_SIGNALS:
    void clicked();
    // The character code of a key typed while the box has the focus (13 Enter, 32 Space).
    void keyPressed(int keyAscii);
    void gotFocus();
    void lostFocus();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    qint32 m_color = 0;
    bool m_pressed = false;
};

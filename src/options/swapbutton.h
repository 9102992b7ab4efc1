#pragma once

#include <QLabel>

// The two arrows that swap a pair of colours. They look as the design draws them, a caption
// of two arrows, but work as a button: the keyboard reaches them and shows it, Enter or Space
// presses them, and a screen reader knows them as a button it can press.
class SwapButton : public QLabel {
    Q_OBJECT

public:
    explicit SwapButton(QWidget* parent = nullptr);

    // What a click does, for whoever presses it without the mouse.
    void click();

Q_SIGNALS:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
};

#pragma once

#include <QWidget>

#include <memory>

// The frameless start-up window: the application image and, below it, one small cell per
// start-up stage coloured by its state, with the name of the running stage.
class PVSplashScreen : public QWidget
{
    Q_OBJECT
public:
    class Implementation;

    explicit PVSplashScreen(QWidget* parent = nullptr);
    ~PVSplashScreen() override;

    void clear();
    // The new stage's index.
    int appendStage(const QString& name);
    // Earlier stages become done, this one running; an index out of range changes nothing.
    void startStage(int index);
    // Every stage up to the index becomes done; an index out of range changes nothing.
    void finishStage(int index);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void resizeToContent();

    std::unique_ptr<Implementation> m_implementation;
};

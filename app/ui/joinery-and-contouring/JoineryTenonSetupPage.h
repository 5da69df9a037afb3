#pragma once

#include "JoineryRowsPage.h"

// The tenon: a tongue of limited length standing out of the edge face.
class JoineryTenonSetupPage : public JoineryRowsPage
{
    Q_OBJECT
public:
    explicit JoineryTenonSetupPage(QWidget* parent = nullptr);

    void updateUIFromJoinery(const CJoinery& joinery) override;
    bool createJoineryFromUI(CJoinery& joinery, QString& message) const override;
};

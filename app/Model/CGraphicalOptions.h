#pragma once

// The model's display options that commands edit and undo.
class CGraphicalOptions
{
public:
    float getExplosionDistance() const;
    void setExplosionDistance(float distance);

    bool operator==(const CGraphicalOptions& other) const;
    bool operator!=(const CGraphicalOptions& other) const;

private:
    float m_explosionDistance = 5.0f;
};

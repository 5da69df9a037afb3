#pragma once

#include <OgreMath.h>
#include <Overlay/OgreTextAreaOverlayElement.h>

namespace render {

// A text area whose text turns by any angle about the element's top-left corner, glyphs keeping
// their pixel size. Used in pixel metrics. Created through its factory as type "TextAreaEx".
class OgreTextAreaOverlayElementEx : public Ogre::TextAreaOverlayElement
{
public:
    static const Ogre::String msTypeName;

    explicit OgreTextAreaOverlayElementEx(const Ogre::String& name);
    ~OgreTextAreaOverlayElementEx() override;

    const Ogre::String& getTypeName() const override { return msTypeName; }
    void setRotate(const Ogre::Radian& angle);
    void rotate(const Ogre::Radian& angle);
    Ogre::Radian getRotate() const { return mAngle; }
    // The point turned about the centre by the element's angle.
    Ogre::Vector2 rotate(float centreX, float centreY, float x, float y) const;

protected:
    void updatePositionGeometry() override;

private:
    Ogre::Radian mAngle{0};
};

} // namespace render

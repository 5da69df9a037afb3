/*
 * Keeps the material name, pass index and renderable of the latest submission and turns them into
 * text when a failure has to be described. Name and index are copied when the notification comes,
 * while the vertex layout is read from the renderable at description time. The renderable is a
 * borrowed pointer, so forget() has to run before the scene that owns it is destroyed.
 */
#include "Engine/RenderObjectTracker.h"

#include <OgreMaterial.h>
#include <OgrePass.h>
#include <OgreRenderOperation.h>
#include <OgreRenderable.h>
#include <OgreTechnique.h>
#include <OgreVertexIndexData.h>

#include <QStringList>

namespace render {

namespace {

QString semanticName(Ogre::VertexElementSemantic semantic)
{
    // Switching on the integer gives values without a name here a text too: 12 becomes "semantic
    // 12".
    switch (static_cast<int>(semantic)) {
    case 1: return QStringLiteral("POSITION");
    case 2: return QStringLiteral("BLEND_WEIGHTS");
    case 3: return QStringLiteral("BLEND_INDICES");
    case 4: return QStringLiteral("NORMAL");
    case 5: return QStringLiteral("DIFFUSE/COLOR0");
    case 6: return QStringLiteral("SPECULAR/COLOR1");
    case 7: return QStringLiteral("TEXCOORD");
    case 8: return QStringLiteral("BINORMAL");
    case 9: return QStringLiteral("TANGENT");
    default: return QStringLiteral("semantic %1").arg(static_cast<int>(semantic));
    }
}

QString vertexLayout(Ogre::Renderable* renderable)
{
    Ogre::RenderOperation operation;
    renderable->getRenderOperation(operation);
    // The operation starts without vertex data, so a renderable that fills in none ends here.
    if (!operation.vertexData || !operation.vertexData->vertexDeclaration)
        return QStringLiteral("no vertex declaration");
    QStringList names;
    for (const Ogre::VertexElement& element : operation.vertexData->vertexDeclaration->getElements())
        names << semanticName(element.getSemantic());
    return names.isEmpty() ? QStringLiteral("nothing") : names.join(QStringLiteral(", "));
}

} // namespace

void RenderObjectTracker::notifyRenderSingleObject(Ogre::Renderable* renderable, const Ogre::Pass* pass,
                                                   const Ogre::AutoParamDataSource*,
                                                   const Ogre::LightList*, bool)
{
    mRenderable = renderable;
    if (pass) {
        mPassIndex = pass->getIndex();
        // Two steps up: the pass's parent is the technique, whose parent is the material.
        mMaterialName = pass->getParent()->getParent()->getName();
    } else {
        // Without this, the new renderable would be described with the material of an earlier
        // pass.
        mPassIndex = 0;
        mMaterialName.clear();
    }
}

QString RenderObjectTracker::describeLastRenderedObject() const
{
    if (!mRenderable)
        return QStringLiteral("no object had been submitted yet");
    return QStringLiteral("material '%1' pass %2, mesh supplies [%3]")
        .arg(QString::fromStdString(mMaterialName))
        .arg(mPassIndex)
        .arg(vertexLayout(mRenderable));
}

void RenderObjectTracker::forget()
{
    mRenderable = nullptr;
    mMaterialName.clear();
    mPassIndex = 0;
}

RenderObjectTracker& renderObjectTracker()
{
    static RenderObjectTracker tracker;
    return tracker;
}

} // namespace render

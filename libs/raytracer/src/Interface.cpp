#include "Interface.h"

#include "AreaLight.h"
#include "Camera.h"
#include "ColorOutput.h"
#include "DirectLighting.h"
#include "ImageBuffer.h"
#include "ProgressBar.h"
#include "RenderSettings.h"
#include "Renderer.h"
#include "SunLight.h"

namespace raytracer {

Interface::Interface() = default;

Interface::~Interface() = default;

void Interface::loadPlugins(const char*) {}

void Interface::startScene(int)
{
    mScene.clear();
    mMesh.reset();
    mSceneCommitted = false;
}

void Interface::clearAll()
{
    startScene();
    paramsClearAll();
    mCameras.clear();
    mLights.clear();
    mBackgrounds.clear();
    mIntegrators.clear();
    mMaterials.clear();
    mTextures.clear();
    mReplacedTextures.clear();
}

void Interface::paramsClearAll()
{
    mParams.clear();
    mList.clear();
    mInList = false;
}

ParamMap& Interface::target()
{
    return mInList && !mList.empty() ? mList.back() : mParams;
}

void Interface::paramsSetFloat(const char* name, double value) { target().set(name, value); }
void Interface::paramsSetInt(const char* name, int value) { target().set(name, value); }
void Interface::paramsSetBool(const char* name, bool value) { target().set(name, value); }
void Interface::paramsSetString(const char* name, const char* value) { target().set(name, std::string(value ? value : "")); }
void Interface::paramsSetPoint(const char* name, double x, double y, double z) { target().set(name, Point{x, y, z}); }
void Interface::paramsSetColor(const char* name, float r, float g, float b, float a) { target().set(name, Rgba(r, g, b, a)); }
void Interface::paramsSetVoid(const char* name, void* pointer) { target().set(name, pointer); }

void Interface::paramsStartList()
{
    mList.emplace_back();
    mInList = true;
}

void Interface::paramsPushList()
{
    mList.emplace_back();
    mInList = true;
}

void Interface::paramsEndList()
{
    mInList = false;
}

bool Interface::createCamera(const char* name)
{
    mCameras[name] = mParams;
    return true;
}

bool Interface::createLight(const char* name)
{
    const std::string type = mParams.getString("type");
    if (type == "sunlight" || type == "directional")
        mLights[name] = std::make_unique<SunLight>(mParams);
    else if (type == "arealight")
        mLights[name] = std::make_unique<AreaLight>(mParams);
    else
        return false;
    return true;
}

bool Interface::createBackground(const char* name)
{
    Rgba c = mParams.getColor("color", Rgba(0, 0, 0, 1));
    const float power = mParams.getFloat("power", 1.0f);
    mBackgrounds[name] = Rgba(c.r * power, c.g * power, c.b * power, c.a);
    return true;
}

bool Interface::createIntegrator(const char* name)
{
    mIntegrators[name] = mParams;
    return true;
}

Material* Interface::createMaterial(const char*)
{
    auto lookup = [this](const std::string& n) { return findTexture(n); };
    mMaterials.push_back(std::make_unique<Material>(Material::create(mParams, mList, lookup)));
    return mMaterials.back().get();
}

const ImageTexture* Interface::findTexture(const std::string& name) const
{
    auto it = mTextures.find(name);
    return it == mTextures.end() ? nullptr : it->second.get();
}

bool Interface::createTexture(const char* name)
{
    if (mParams.getString("type", "image") != "image")
        return false;
    const bool sRGB = mParams.getString("color_space", "sRGB") == "sRGB";
    auto texture = std::make_unique<ImageTexture>();
    if (auto* buffer = static_cast<const ImageBuffer*>(mParams.getPointer("image_ptr")))
        *texture = ImageTexture::fromBuffer(*buffer, sRGB);
    else if (!ImageTexture::fromFile(mParams.getString("filename"), sRGB, *texture))
        return false;
    auto& slot = mTextures[name];
    if (slot)
        mReplacedTextures.push_back(std::move(slot));
    slot = std::move(texture);
    return true;
}

bool Interface::startGeometry() { return true; }
bool Interface::endGeometry() { return true; }

bool Interface::startTriMesh(unsigned id, int vertices, int triangles, bool, bool, int, int)
{
    mMesh = std::make_unique<TriangleMesh>();
    mMesh->id = id;
    if (vertices > 0)
        mMesh->positions.reserve(static_cast<size_t>(vertices));
    if (triangles > 0)
        mMesh->triangles.reserve(static_cast<size_t>(triangles));
    return true;
}

int Interface::addVertex(double x, double y, double z)
{
    if (!mMesh)
        return -1;
    mMesh->positions.emplace_back(static_cast<float>(x), static_cast<float>(y), static_cast<float>(z));
    return static_cast<int>(mMesh->positions.size()) - 1;
}

void Interface::addNormal(double x, double y, double z)
{
    if (mMesh)
        mMesh->normals.emplace_back(static_cast<float>(x), static_cast<float>(y), static_cast<float>(z));
}

int Interface::addUV(float u, float v)
{
    if (!mMesh)
        return -1;
    mMesh->uvs.push_back({u, v});
    return static_cast<int>(mMesh->uvs.size()) - 1;
}

bool Interface::addTriangle(int a, int b, int c, const Material* material)
{
    return addTriangle(a, b, c, -1, -1, -1, material);
}

bool Interface::addTriangle(int a, int b, int c, int uvA, int uvB, int uvC, const Material* material)
{
    if (!mMesh)
        return false;
    const int vertices = static_cast<int>(mMesh->positions.size());
    const int uvs = static_cast<int>(mMesh->uvs.size());
    auto inside = [](int i, int n) { return i >= 0 && i < n; };
    if (!inside(a, vertices) || !inside(b, vertices) || !inside(c, vertices))
        return false;
    const bool hasUV = inside(uvA, uvs) && inside(uvB, uvs) && inside(uvC, uvs);
    TriangleMesh::Triangle t{{unsigned(a), unsigned(b), unsigned(c)},
                             {hasUV ? unsigned(uvA) : 0u, hasUV ? unsigned(uvB) : 0u, hasUV ? unsigned(uvC) : 0u},
                             hasUV,
                             material};
    mMesh->triangles.push_back(t);
    return true;
}

bool Interface::endTriMesh()
{
    if (!mMesh)
        return false;
    mScene.addMesh(std::move(*mMesh));
    mMesh.reset();
    mSceneCommitted = false;
    return true;
}

bool Interface::render(ColorOutput& output, ProgressBar* progress)
{
    mProgress.reset(progress);
    mAbort.store(false);
    mStatistics = RenderStatistics();
    const RenderSettings settings(mParams);
    auto camera = mCameras.find(mParams.getString("camera_name"));
    if (camera == mCameras.end() || settings.width == 0 || settings.height == 0)
        return false;
    if (!mSceneCommitted) {
        mScene.commit();
        mSceneCommitted = true;
    }

    auto integrator = mIntegrators.find(mParams.getString("integrator_name"));
    auto background = mBackgrounds.find(mParams.getString("background_name"));
    DirectLighting::Environment env{&mScene, {}, background == mBackgrounds.end() ? Rgba(0, 0, 0, 1) : background->second};
    for (const auto& light : mLights)
        env.lights.push_back(light.second.get());
    const DirectLighting lighting(integrator == mIntegrators.end() ? ParamMap() : integrator->second, env);
    const Camera cam(camera->second);

    Renderer renderer(settings, cam, lighting, output, mProgress.get(), mAbort);
    mStatistics = renderer.run();
    mImage = renderer.takeImage();
    mImageWidth = settings.width;
    mImageHeight = settings.height;
    return !mStatistics.aborted;
}

void Interface::abort()
{
    mAbort.store(true);
}

void Interface::getRenderedImage(ColorOutput& output) const
{
    for (int y = 0; y < mImageHeight; ++y)
        for (int x = 0; x < mImageWidth; ++x)
            output.putPixel(x, y, mImage[static_cast<size_t>(y) * mImageWidth + x], true);
    output.flush();
}

void Interface::setParamsBadgePosition(const char* position)
{
    mBadgePosition = position ? position : "";
}

} // namespace raytracer

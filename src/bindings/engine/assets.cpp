#include "bindings/areas.h"
#include "engine/assets/built_in.h"
#include "engine/assets/template.h"
#include "engine/audio/audio_source.h"

namespace brenix {
namespace {

std::shared_ptr<Asset> LoadAsset(Bundle& bundle, const std::string& name) { return bundle.LoadNow<Asset>(name); }

SceneObject& InstantiateUnder(const Template& objectTemplate, Transform* parent) {
  return objectTemplate.Instantiate({.parent = parent});
}

}  // namespace

void BindAssets(const LuaTable& engine) {
  Class<TextAsset, Asset>(engine, "TextAsset").Property<&TextAsset::Text>("text").Property<&TextAsset::Bytes>("bytes");

  Class<Template, Asset>(engine, "Template").Method<&InstantiateUnder>("Instantiate");

  Class<Bundle>(engine, "Bundle")
      .Property<&Bundle::Name>("name")
      .Method<&Bundle::AssetFiles>("AssetFiles")
      .Method<&LoadAsset>("LoadAsset")
      .Method<&Bundle::Unload>("Unload");

  Toolbox(engine, "Scene").Static<&BuiltIn::LoadScene>("Load");

  Class<AudioClip, Asset>(engine, "AudioClip");

  Class<AudioSource, Behaviour>(engine, "AudioSource")
      .Field<&AudioSource::clip>("clip")
      .Field<&AudioSource::loop>("loop")
      .Field<&AudioSource::priority>("priority")
      .Property<&AudioSource::Volume, &AudioSource::SetVolume>("volume")
      .Property<&AudioSource::IsPlaying>("isPlaying")
      .Method<&AudioSource::Play>("Play")
      .Method<&AudioSource::PlayOneShot>("PlayOneShot")
      .Method<&AudioSource::Stop>("Stop");

  Class<AudioListener, Behaviour>(engine, "AudioListener");
}

}  // namespace brenix

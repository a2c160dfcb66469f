#include "engine/assets/bundle.h"

#include <set>

#include "engine/assets/built_in.h"
#include "engine/assets/bundle_file.h"
#include "engine/assets/description.h"
#include "engine/base/application.h"
#include "engine/base/strings.h"
#include "engine/platform/files.h"

namespace brenix {
namespace {

using FilePointer = std::shared_ptr<const BundleFile>;

class OpenBundles {
 public:
  void Add(const std::shared_ptr<Bundle>& bundle) {
    std::erase_if(bundles_, std::mem_fn(&std::weak_ptr<Bundle>::expired));
    bundles_.push_back(bundle);
  }

  std::vector<std::shared_ptr<Bundle>> All() const {
    std::vector<std::shared_ptr<Bundle>> open;
    for (const auto& held : bundles_) {
      if (auto bundle = held.lock(); bundle && bundle->IsAlive()) open.push_back(std::move(bundle));
    }
    return open;
  }

 private:
  std::vector<std::weak_ptr<Bundle>> bundles_;
};

FilePointer ParseBundle(std::string bytes, std::string_view origin) {
  try {
    return std::make_shared<BundleFile>(std::move(bytes));
  } catch (const std::exception& error) {
    Log::Warning("{} is no bundle: {}", origin, error.what());
    return nullptr;
  }
}

FilePointer ReadBundle(const std::string& path) {
  auto bytes = ReadFile(path);
  return bytes ? ParseBundle(std::move(*bytes), path) : nullptr;
}

// A fault is put off until the builder runs, where all of an asset's faults are reported.
AssetBuilder Decode(const BundleFile& file, const BundleEntry& entry) {
  try {
    AssetSource source{.bytes = file.Read(entry), .extension = ToLower(entry.Extension())};
    if (!entry.settings.empty()) source.settings = ParseDescription(entry.settings);
    return DecodeAsset(std::move(source));
  } catch (const std::exception& error) {
    return [reason = std::string(error.what())](const AssetFinder&) -> AssetList { throw Error(reason); };
  }
}

}  // namespace

// The files to decode for some assets: theirs, and those of all that they refer to.
class Bundle::Batch {
 public:
  void Add(Bundle& bundle, const BundleEntry& entry) {
    if (bundle.Loaded(entry) || !added_.insert(&entry).second) return;
    jobs_->push_back({bundle.file_, &entry});
    bundles_.push_back(ShareOf(bundle));
    for (const auto& [assetName, bundleName] : entry.uses) {
      const auto other = Named(bundleName);
      if (const BundleEntry* used = other ? other->Find(assetName) : nullptr) Add(*other, *used);
    }
  }

  // Once the files are decoded, `take` builds what it wants of them.
  Pending<AssetList> Start(std::function<AssetList()> take) const {
    const auto decode = [jobs = jobs_] {
      for (Job& job : *jobs) job.builder = Decode(*job.file, *job.entry);
    };
    const auto finish = [jobs = jobs_, bundles = bundles_, take = std::move(take)] {
      for (size_t i = 0; i < jobs->size(); ++i) bundles[i]->decoded_[(*jobs)[i].entry] = std::move((*jobs)[i].builder);
      AssetList assets = take();
      for (const auto& bundle : bundles) bundle->decoded_.clear();
      return assets;
    };
    return {decode, finish};
  }

 private:
  // All that the other thread sees.
  struct Job {
    FilePointer file;
    const BundleEntry* entry;
    AssetBuilder builder;
  };

  std::shared_ptr<std::vector<Job>> jobs_ = std::make_shared<std::vector<Job>>();
  std::vector<std::shared_ptr<Bundle>> bundles_;
  std::set<const BundleEntry*> added_;
};

Pending<std::shared_ptr<Bundle>> Bundle::Open(std::string path) {
  const auto file = std::make_shared<FilePointer>();
  return {[file, path = std::move(path)] { *file = ReadBundle(path); }, [file] { return Adopt(*file); }};
}

Pending<std::shared_ptr<Bundle>> Bundle::OpenBytes(std::string bytes) {
  const auto file = std::make_shared<FilePointer>();
  return {[file, bytes = std::move(bytes)]() mutable { *file = ParseBundle(std::move(bytes), "A download"); },
          [file] { return Adopt(*file); }};
}

std::shared_ptr<Bundle> Bundle::OpenNow(const std::string& path) { return Adopt(ReadBundle(path)); }

std::shared_ptr<Bundle> Bundle::Adopt(FilePointer file) {
  if (!file) return nullptr;
  auto bundle = std::make_shared<Bundle>(std::move(file));
  Shared<OpenBundles>().Add(bundle);
  return bundle;
}

std::shared_ptr<Bundle> Bundle::Named(const std::string& name) {
  if (name == BuiltIn::kBundleName) return BuiltIn::GetBundle();
  for (const auto& bundle : Shared<OpenBundles>().All()) {
    if (bundle->name_ == name) return bundle;
  }
  return nullptr;
}

void Bundle::SweepUnusedAssets() {
  // Assets hold each other across bundles, so every bundle lets go before any takes back what has survived.
  struct Candidate {
    std::shared_ptr<Bundle> bundle;
    const BundleEntry* entry;
    std::vector<std::weak_ptr<Asset>> assets;
  };
  std::vector<Candidate> candidates;
  const auto bundles = Shared<OpenBundles>().All();
  for (const auto& bundle : bundles) {
    for (const auto& [entry, assets] : std::exchange(bundle->loaded_, {})) {
      candidates.push_back({bundle, entry, {assets.begin(), assets.end()}});
    }
  }
  for (const auto& [bundle, entry, assets] : candidates) {
    if (std::ranges::none_of(assets, &std::weak_ptr<Asset>::expired)) {
      bundle->loaded_[entry] = AssetList(assets.begin(), assets.end());
    }
  }
  for (const auto& bundle : bundles) std::erase_if(bundle->taken_, std::mem_fn(&std::weak_ptr<Asset>::expired));
}

Bundle::Bundle(FilePointer file) : name_(file->Name()), file_(std::move(file)) {}

std::vector<std::string> Bundle::AssetFiles() const {
  std::vector<std::string> files;
  if (!file_) return files;
  for (const BundleEntry& entry : file_->Entries()) files.push_back(entry.file);
  return files;
}

Pending<AssetList> Bundle::LoadOne(std::string_view assetName) {
  Batch batch;
  if (const BundleEntry* entry = Find(assetName)) batch.Add(*this, *entry);
  return batch.Start([self = ShareOf(*this), name = std::string(assetName)] {
    const auto asset = self->LoadNow<Asset>(name);
    return asset ? AssetList{asset} : AssetList();
  });
}

Pending<AssetList> Bundle::LoadAll() {
  Batch batch;
  if (file_) {
    for (const BundleEntry& entry : file_->Entries()) batch.Add(*this, entry);
  }
  return batch.Start([self = ShareOf(*this)] {
    AssetList all;
    if (!self->file_) return all;
    for (const BundleEntry& entry : self->file_->Entries()) {
      for (auto& asset : self->Take(entry)) all.push_back(std::move(asset));
    }
    return all;
  });
}

std::shared_ptr<Asset> Bundle::LoadNow(std::string_view assetName, ObjectFilter wanted) {
  const BundleEntry* entry = Find(assetName);
  return entry ? PickAsset(Take(*entry), assetName, wanted) : nullptr;
}

void Bundle::Unload(bool withAssets) {
  MarkDestroyed();
  for (const auto& taken : std::exchange(taken_, {})) {
    if (const auto asset = taken.lock(); asset && withAssets) asset->DestroyNow();
  }
  loaded_.clear();
  file_ = nullptr;
}

const BundleEntry* Bundle::Find(std::string_view assetName) const { return file_ ? file_->Find(assetName) : nullptr; }

const AssetList* Bundle::Loaded(const BundleEntry& entry) const {
  const auto found = loaded_.find(&entry);
  return found != loaded_.end() && std::ranges::all_of(found->second, &Asset::IsAlive) ? &found->second : nullptr;
}

AssetList Bundle::Take(const BundleEntry& entry) {
  if (const AssetList* assets = Loaded(entry)) return *assets;
  // Until it is built it counts as loaded and empty, which ends a circle of references in a forged index.
  loaded_[&entry].clear();
  try {
    auto decoded = decoded_.extract(&entry);
    const AssetList assets = (decoded ? std::move(decoded.mapped()) : Decode(*file_, entry))(FinderFor(entry));
    NameAssets(assets, entry.AssetName());
    taken_.insert(taken_.end(), assets.begin(), assets.end());
    return loaded_[&entry] = assets;
  } catch (const std::exception& error) {
    Log::Error("Cannot load {} from the bundle {}: {}", entry.file, name_, error.what());
    loaded_.erase(&entry);
    return {};
  }
}

// The finder holds what it can find, which keeps that from being swept. What has been unloaded since, it looks for
// anew.
AssetFinder Bundle::FinderFor(const BundleEntry& entry) {
  struct Use {
    void Load(const std::string& assetName) {
      const auto bundle = Named(bundleName);
      if (const BundleEntry* used = bundle ? bundle->Find(assetName) : nullptr) assets = bundle->Take(*used);
    }

    std::string bundleName;
    AssetList assets;
  };
  const auto uses = std::make_shared<std::map<std::string, Use>>();
  for (const auto& [assetName, bundleName] : entry.uses) ((*uses)[assetName] = {bundleName}).Load(assetName);

  return [uses](const std::string& assetName, ObjectFilter wanted) -> std::shared_ptr<Asset> {
    const auto use = uses->find(assetName);
    if (use == uses->end()) return nullptr;
    if (!PickAsset(use->second.assets, assetName, wanted)) use->second.Load(assetName);
    return PickAsset(use->second.assets, assetName, wanted);
  };
}

}  // namespace brenix

/*
 * Turns the JSON files of an assets folder into scenes, templates and configuration assets, and
 * gathers what is wrong as a list of problems instead of throwing. Work goes in two passes: each
 * template or configuration file reached is read and checked once and its outcome kept by name,
 * and when a load meets no problem, the same files are built into one shared store. State does
 * this work and is also the catalog that the readers get, so checking one file can lead into
 * checking another; the stacks of names in progress stop such a chain from running in a ring.
 * Close joins the passes, and the checks of a type's own rules come after building, since they
 * need finished objects. The public methods at the end only wrap State's in Guarded.
 */
#include "engine/data/DataLoader.h"

#include <algorithm>
#include <deque>
#include <exception>
#include <map>
#include <optional>
#include <set>
#include <span>
#include <utility>

#include "engine/core/FileText.h"
#include "engine/core/Log.h"
#include "engine/data/AssetName.h"
#include "engine/data/CheckedFile.h"
#include "engine/data/ConfigReader.h"
#include "engine/data/DataFile.h"
#include "engine/data/DataStore.h"
#include "engine/data/TemplateCatalog.h"
#include "engine/data/TreeDescriber.h"
#include "engine/data/TreeReader.h"
#include "engine/data/ValueReader.h"
#include "engine/registry/CheckReport.h"

namespace Engine {
namespace {

// A picture is read whole before it is decoded: at most this large.
constexpr std::size_t kMaxPictureBytes = std::size_t{64} << 20;

// The result serves both as the path below the assets folder and as the file name shown in
// problems: "door" gives "templates/door.json". The name is not examined here; the Load methods
// and Close test it with IsPlainAssetName first.
std::string TemplateFile(const std::string& name) {
    return "templates/" + name + ".json";
}
std::string ConfigFile(const std::string& name) {
    return "configs/" + name + ".json";
}
std::string SceneFile(const std::string& name) {
    return "scenes/" + name + ".json";
}

// Two scenes that use the same broken template both bring its problems along; comparing whole
// problems lets each appear once. The first occurrence keeps its place, so the order stays that of
// discovery.
void AppendUnique(std::vector<DataProblem>& to, const std::vector<DataProblem>& from) {
    for (const DataProblem& p : from) {
        if (std::find(to.begin(), to.end(), p) == to.end()) {
            to.push_back(p);
        }
    }
}

// Shows a ring from the point where it starts: with the stack A, B, C and the name B the text is
// "B -> C -> B", and A, which only leads into the ring, is left out.
std::string Chain(const std::vector<std::string>& stack, const std::string& name) {
    auto it = std::find(stack.begin(), stack.end(), name);
    std::string text;
    for (; it != stack.end(); ++it) {
        text += *it + " -> ";
    }
    return text + name;
}

// A rule that fails on the data it looks at is a problem of that data, not of the loader.
template <class F>
void RunCheck(CheckReport& report, F&& check) {
    // Catching here, for each rule, lets the remaining rules still run, and what this rule
    // reported before it threw stays reported. An exception not derived from std::exception passes
    // on to Guarded.
    try {
        check();
    } catch (const std::exception& e) {
        report.Problem("", std::string("cannot be checked: ") + e.what());
    }
}

// Keeps the promise that no exception leaves the loader: anything unforeseen is a problem too.
template <class T, class F>
DataResult<T> Guarded(const std::string& what, F&& load) {
    // A load that throws loses the problems it had collected in its own result; the caller gets a
    // result without a value and with this one problem, named by `what`.
    try {
        return load();
    } catch (const std::exception& e) {
        DataResult<T> result;
        result.problems.push_back(
            {what, "", "", std::string("cannot be loaded: ") + e.what(), 0, 0});
        return result;
    } catch (...) {
        DataResult<T> result;
        result.problems.push_back({what, "", "", "cannot be loaded", 0, 0});
        return result;
    }
}

// Configuration assets that refer to one another are checked one inside the other: at most this
// many deep.
constexpr std::size_t kMaxConfigChain = 100;

// What a SceneEntry needs to build its scene, held by the entry's function through a shared_ptr.
// Copies of the entry share it, and `store` lets the entry outlive the loader that made it.
struct SceneData {
    DescribedTree tree;
    std::vector<ObjectDescription> roots;  // read from `tree`
    std::shared_ptr<const DataStore> store;
};

}  // namespace

// Everything learned stays for the life of the State: a template or configuration file that has
// been checked, even one found missing, is not read again if it changes on disk. Scene files and
// the build list are read anew on each call. Nothing here is locked, so one State serves one
// thread at a time.
class DataLoader::State final : public TemplateCatalog {
public:
    State(std::filesystem::path folder, const ComponentRegistry& components,
          const ConfigRegistry& configs)
        : folder(std::move(folder)), _components(&components), _configs(&configs) {}

    // Gives the parsed template for the includer to expand, or null with `failure` set. The ring
    // test must come before CheckTemplateFile: a template still being read is not in the cache
    // yet, so asking for it would read it again without end. The pointer leads into the cache and
    // holds as long as the State does.
    const DataDocument* Include(const std::string& name, std::string& failure) override {
        if (std::find(_including.begin(), _including.end(), name) != _including.end()) {
            failure = "the template \"" + name + "\" includes itself: " + Chain(_including, name);
            return nullptr;
        }
        // Each include nests objects one deeper: a longer chain could never be built.
        if (_including.size() >= static_cast<std::size_t>(TreeReader::kMaxDepth)) {
            failure = "the template \"" + name + "\" is included more than " +
                      std::to_string(TreeReader::kMaxDepth) + " templates deep";
            return nullptr;
        }
        const CheckedFile& c = CheckTemplateFile(name);
        if (c.missing) {
            failure = "no template named \"" + name + "\" (" + TemplateFile(name) + ")";
            return nullptr;
        }
        // The includer gets only this short notice; the details stay with the template's own file,
        // from where Close adds them to the result.
        if (!c.IsOk()) {
            failure = "the template \"" + name + "\" has problems";
            return nullptr;
        }
        return c.document.get();
    }

    // For a reference to a template, as opposed to an include: only the file's existence is tested
    // and nothing is read, so templates that refer to one another in a ring pass here. An empty
    // string means nothing is wrong.
    std::string CheckTemplate(const std::string& name) override {
        // A file that is there but cannot be read says so itself when it is checked.
        std::error_code ec;
        if (std::filesystem::status(folder / TemplateFile(name), ec).type() ==
            std::filesystem::file_type::not_found) {
            return "no template named \"" + name + "\" (" + TemplateFile(name) + ")";
        }
        return {};
    }

    // Unlike a template reference, this checks the asset's file at once, because its type must be
    // known to compare. A ring is refused, which BuildConfig relies on. An empty answer means only
    // that the reference itself holds: problems inside the asset stay with its own file.
    std::string CheckConfig(const std::string& name,
                            const std::optional<std::type_index>& type) override {
        if (std::find(_configuring.begin(), _configuring.end(), name) != _configuring.end()) {
            return "the configuration asset \"" + name +
                   "\" refers to itself: " + Chain(_configuring, name);
        }
        if (_configuring.size() >= kMaxConfigChain) {
            return "the configuration asset \"" + name + "\" is referred to through more than " +
                   std::to_string(kMaxConfigChain) + " configuration assets";
        }
        const CheckedFile& c = CheckConfigFile(name);
        if (c.missing) {
            return "no configuration asset named \"" + name + "\" (" + ConfigFile(name) + ")";
        }
        // When the file's type could not be made out, configInfo is null and no mismatch is
        // claimed.
        if (c.configInfo != nullptr && type.has_value() && c.configInfo->type != *type) {
            auto wanted = _configs->FindByType(*type);
            return "the configuration asset \"" + name + "\" is of type " + c.configInfo->name +
                   ", not " + (wanted ? wanted->name : std::string("the type wanted"));
        }
        return {};
    }

    // The picture is decoded during the check and goes into the store straight away, so it is
    // there before anything is built. Each path is read once; later calls repeat the answer, good
    // or bad.
    std::string CheckPicture(const std::string& path) override {
        if (auto it = _pictures.find(path); it != _pictures.end()) {
            return it->second;
        }
        // This adds an empty entry, which stands for "nothing wrong" unless one of the steps below
        // writes an error into it.
        std::string& error = _pictures[path];
        const FileText file = FileText::Read(folder / path, kMaxPictureBytes);
        if (file.IsMissing()) {
            return error = "no picture file \"" + path + "\"";
        }
        if (!file.IsOk()) {
            return error = "the picture file \"" + path + "\" is " + file.error;
        }
        try {
            // The right side is evaluated first, so a decode that throws adds no entry to the
            // store's pictures.
            _store->pictures[path] = std::make_shared<const Picture>(
                Picture::Decode(std::as_bytes(std::span(file.text)), path));
        } catch (const std::exception& e) {
            error = e.what();
        }
        return error;
    }

    // Problems from the scene's own file do not end the load early: once the file parses, the
    // templates and configuration assets it uses are checked too, so one call reports as much as
    // it can.
    DataResult<SceneEntry> LoadScene(const std::string& name) {
        DataResult<SceneEntry> result;
        const std::string file = SceneFile(name);
        if (!IsPlainAssetName(name)) {
            result.problems.push_back({file, "", "", "not a plain asset name", 0, 0});
            return result;
        }
        const DataFile read = DataFile::Read(folder, file, result.problems);
        if (!read.document) {
            return result;
        }
        TreeReader reader(file, *_components, *this, result.problems);
        std::vector<PendingObject> objects = reader.ReadScene(*read.document);
        reader.Resolve(objects);
        // Close also counts the problems the reader has already put in this list, so it returns
        // true only if the scene's own file was good as well.
        if (!Close(reader.GetTemplatesUsed(), reader.GetConfigsUsed(), result.problems)) {
            return result;
        }
        auto data = std::make_shared<SceneData>();
        data->tree.file = file;
        data->tree.store = _store;
        data->tree.roots = std::move(objects);
        data->tree.referenced = reader.GetReferencedKeys();
        // The descriptions are read from the tree, so the objects must be moved to their final
        // place in `data` before this call.
        data->roots = Describe(data->tree);
        data->store = _store;
        SceneEntry entry{name, [data](Scene& scene) { scene.Build(data->roots); }};
        // Building a whole scene just to check it is costly, so it is done only when some
        // component type in it has rules. It needs resolved references, which is why it waits for
        // Close to succeed.
        if (HasChecks(data->tree.roots)) {
            RunComponentChecks(entry, file, result.problems);
        }
        if (result.problems.empty()) {
            result.value = std::move(entry);
        }
        return result;
    }

    // All or nothing: the entries come back, in the order listed, only if every scene loaded
    // without a problem. One bad scene does not stop the loop, so a single call reports on them
    // all.
    DataResult<std::vector<SceneEntry>> LoadBuildList() {
        DataResult<std::vector<SceneEntry>> result;
        const std::string file = "build.json";
        const DataFile read = DataFile::Read(folder, file, result.problems);
        if (!read.document) {
            return result;
        }
        const DataNode& root = read.document->GetRoot();
        const DataNode* scenes = root.Find("scenes");
        // The count of 1 refuses any key beside "scenes", so a misspelt or extra key is reported
        // and not passed over.
        if (scenes == nullptr || !scenes->IsList() || root.GetCount() != 1) {
            result.problems.push_back(
                {file, "", "scenes", "the build list is {\"scenes\": [\"First\", ...]}", 0, 0});
            return result;
        }
        // No return is needed: the loop below has nothing to do, and the problem just added
        // withholds the value.
        if (scenes->GetCount() == 0) {
            result.problems.push_back({file, "", "scenes", "the build list names no scene", 0, 0});
        }
        std::vector<SceneEntry> entries;
        for (std::size_t i = 0; i < scenes->GetCount(); ++i) {
            const std::string where = "scenes[" + std::to_string(i) + "]";
            const DataNode& item = (*scenes)[i];
            if (!item.IsString() || !IsPlainAssetName(item.GetString())) {
                result.problems.push_back(
                    {file, "", where, "expected a plain scene name, found " + Shown(item), 0, 0});
                continue;
            }
            // A scene that fails in a way no check foresaw still leaves the others checked.
            const std::string name(item.GetString());
            auto scene = Guarded<SceneEntry>(SceneFile(name), [&] { return LoadScene(name); });
            AppendUnique(result.problems, scene.problems);
            if (scene.value) {
                entries.push_back(std::move(*scene.value));
            }
        }
        if (result.problems.empty()) {
            result.value = std::move(entries);
        }
        return result;
    }

    DataResult<std::shared_ptr<const Template>> LoadTemplate(const std::string& name) {
        DataResult<std::shared_ptr<const Template>> result;
        if (!IsPlainAssetName(name)) {
            result.problems.push_back({TemplateFile(name), "", "", "not a plain asset name", 0, 0});
            return result;
        }
        // A missing file has to be asked about here. CheckTemplateFile clears its problems, so
        // Close would see nothing wrong and BuildTemplate would then read a null document.
        if (CheckTemplateFile(name).missing) {
            result.problems.push_back({TemplateFile(name), "", "", "no such file", 0, 0});
            return result;
        }
        if (Close({name}, {}, result.problems)) {
            // Tied to the store, which its references to other templates are looked up in.
            result.value =
                std::shared_ptr<const Template>(_store, _store->templates.at(name).get());
        }
        return result;
    }

    DataResult<std::shared_ptr<const ConfigAsset>> LoadConfig(const std::string& name) {
        DataResult<std::shared_ptr<const ConfigAsset>> result;
        if (!IsPlainAssetName(name)) {
            result.problems.push_back({ConfigFile(name), "", "", "not a plain asset name", 0, 0});
            return result;
        }
        if (CheckConfigFile(name).missing) {
            result.problems.push_back({ConfigFile(name), "", "", "no such file", 0, 0});
            return result;
        }
        // As with templates, the pointer returned shares ownership of the whole store and not of
        // the one asset, so the assets it refers to live for as long as the caller holds it.
        if (Close({}, {name}, result.problems)) {
            result.value =
                std::shared_ptr<const ConfigAsset>(_store, _store->configs.at(name).get());
        }
        return result;
    }

    const std::filesystem::path folder;

private:
    // Reads and checks a template once. A missing one comes back with no problems, only `missing`
    // set, so whoever asks for a name first must test that flag. The reference stays valid while
    // further files are checked.
    const CheckedFile& CheckTemplateFile(const std::string& name) {
        if (auto it = _templates.find(name); it != _templates.end()) {
            return it->second;
        }
        CheckedFile c;
        const std::string file = TemplateFile(name);
        // The name must be on the stack before the file is read, since Include looks for it there
        // while the reader is at work.
        _including.push_back(name);
        DataFile read = DataFile::Read(folder, file, c.problems);
        if (!read.document) {
            c.missing = read.missing;
            if (c.missing) {
                c.problems.clear();  // the referrer says so
            }
        } else {
            TreeReader reader(file, *_components, *this, c.problems);
            // These objects are dropped at the end of the block; reading them serves to find
            // problems and the names used. The parsed document is kept, for includers and for
            // BuildTemplate, which reads it again.
            std::vector<PendingObject> roots;
            roots.push_back(reader.ReadTemplate(*read.document));
            reader.Resolve(roots);
            c.templates = reader.GetTemplatesUsed();
            c.configs = reader.GetConfigsUsed();
            c.document = std::move(read.document);
        }
        _including.pop_back();
        return _templates[name] = std::move(c);
    }

    // Works like CheckTemplateFile, with its own stack, but the parsed document is not stored by
    // this method: ReadConfigFile leaves the type, the field values and the names used in `c`, and
    // BuildConfig works from those.
    const CheckedFile& CheckConfigFile(const std::string& name) {
        if (auto it = _configsCheckedFile.find(name); it != _configsCheckedFile.end()) {
            return it->second;
        }
        CheckedFile c;
        const std::string file = ConfigFile(name);
        _configuring.push_back(name);
        const DataFile read = DataFile::Read(folder, file, c.problems);
        if (!read.document) {
            c.missing = read.missing;
            if (c.missing) {
                c.problems.clear();
            }
        } else {
            ReadConfigFile(file, *read.document, *_configs, *_components, *this, c);
        }
        _configuring.pop_back();
        return _configsCheckedFile[name] = std::move(c);
    }

    // Checks everything the named files use, transitively; builds it all when nothing is wrong.
    bool Close(const std::set<std::string>& templates, const std::set<std::string>& configs,
               std::vector<DataProblem>& problems) {
        // A work list for each kind, templates first. If a scene uses template "door", which uses
        // template "hinge" and configuration "steel", the order is door, hinge, steel, and the
        // seen sets end as {door, hinge} and {steel}.
        std::set<std::string> seenT;
        std::set<std::string> seenC;
        std::deque<std::string> todoT(templates.begin(), templates.end());
        std::deque<std::string> todoC(configs.begin(), configs.end());
        while (!todoT.empty() || !todoC.empty()) {
            const bool isTemplate = !todoT.empty();
            auto& todo = isTemplate ? todoT : todoC;
            std::string name = std::move(todo.front());
            todo.pop_front();
            // The insert both tests and marks: it fails for a name already handled, which ends
            // rings of template references. A name that is not plain is skipped before it is
            // marked, so it is neither opened nor built.
            if (!IsPlainAssetName(name) || !(isTemplate ? seenT : seenC).insert(name).second) {
                continue;
            }
            const CheckedFile& c = isTemplate ? CheckTemplateFile(name) : CheckConfigFile(name);
            AppendUnique(problems, c.problems);
            todoT.insert(todoT.end(), c.templates.begin(), c.templates.end());
            todoC.insert(todoC.end(), c.configs.begin(), c.configs.end());
        }
        // The builders below rely on this return: they look names up with at(), use documents and
        // type entries without a null test, and discard what the reader reports.
        if (!problems.empty()) {
            return false;
        }
        for (const std::string& name : seenT) {
            BuildTemplate(name);
        }
        for (const std::string& name : seenC) {
            BuildConfig(name);
        }
        // A loop of its own, after all building, so that a rule can look at whatever its asset
        // refers to.
        for (const std::string& name : seenC) {
            RunConfigChecks(name, problems);
        }
        // The rules may have added problems. The built assets stay in the store even then; a later
        // Close finds them there and gets the same problems again from RunConfigChecks.
        return problems.empty();
    }

    // The type's own rules on a built asset, once per asset; what they find stays with it.
    void RunConfigChecks(const std::string& name, std::vector<DataProblem>& problems) {
        // The entry is made on the first visit and filled by the report below. When a second scene
        // uses the same asset, `fresh` is false, the rules are not run again, and the stored
        // problems are copied to that scene's list.
        auto [it, fresh] = _configChecks.try_emplace(name);
        if (fresh) {
            const CheckedFile& c = _configsCheckedFile.at(name);
            const ConfigAsset& asset = *_store->configs.at(name);
            CheckReport report(ConfigFile(name), "", it->second);
            for (const auto& check : c.configInfo->checks) {
                RunCheck(report, [&] { check(asset, report); });
            }
        }
        AppendUnique(problems, it->second);
    }

    // Whether any component of these objects has rules of its type to run.
    static bool HasChecks(const std::vector<PendingObject>& objects) {
        // Searches depth first and stops at the first component with a rule, as one is enough to
        // make the trial build worthwhile.
        for (const PendingObject& o : objects) {
            for (const PendingComponent& c : o.components) {
                if (!c.info->checks.empty()) {
                    return true;
                }
            }
            if (HasChecks(o.children)) {
                return true;
            }
        }
        return false;
    }

    // The component types' own rules, on the scene built into an inert scene of its own: every
    // component exists with its fields set and its references resolved, and none has woken.
    void RunComponentChecks(const SceneEntry& entry, const std::string& file,
                            std::vector<DataProblem>& problems) {
        // The runtime is local, so the trial scene and its objects are gone when this method
        // returns; the scene the game uses is built separately from the same entry.
        Runtime runtime;
        Scene& scene = runtime.OpenEmptyScene(entry.name);
        // This must come before the build: components added to a scene that is not yet inert could
        // wake.
        scene.MakeInert();
        entry.build(scene);
        struct Walk {
            static void Run(const GameObject& object, const ComponentRegistry& registry,
                            const std::string& file, std::vector<DataProblem>& problems) {
                for (const auto& owned : object.GetAllComponents()) {
                    // typeid on a reference: on the dereferenced pointer clang warns of side
                    // effects.
                    const Component& component = *owned;
                    // typeid on the reference gives the component's actual class, not Component,
                    // so the rules found are those of that class. A component whose type is not
                    // registered is passed over.
                    auto info = registry.FindByType(std::type_index(typeid(component)));
                    if (!info || info->checks.empty()) {
                        continue;
                    }
                    CheckReport report(file, CheckReport::PathOf(object), problems);
                    for (const auto& check : info->checks) {
                        RunCheck(report, [&] { check(component, report); });
                    }
                }
                // An object's own components come before its children, so problems are listed from
                // parent to child.
                for (const Transform* child : object.GetTransform().GetChildren()) {
                    Run(child->GetGameObject(), registry, file, problems);
                }
            }
        };
        for (const GameObject* root : scene.GetRootObjects()) {
            Walk::Run(*root, *_components, file, problems);
        }
    }

    void BuildTemplate(const std::string& name) {
        // A stored template must not be replaced: pointers handed out by LoadTemplate keep the
        // store alive, not this entry, and would be left dangling. It also means that loading a
        // name twice gives the same object.
        if (_store->templates.contains(name)) {
            return;
        }
        const std::string file = TemplateFile(name);
        // The reader needs a list, but the same document has already been read without problems,
        // so this one is not looked at. Includes are answered from the cache.
        std::vector<DataProblem> none;
        TreeReader reader(file, *_components, *this, none);
        auto tree = std::make_shared<DescribedTree>();
        tree->file = file;
        tree->store = _store;
        tree->roots.push_back(reader.ReadTemplate(*_templates.at(name).document));
        reader.Resolve(tree->roots);
        tree->referenced = reader.GetReferencedKeys();
        // Exactly one root was put into the tree, so front() below has an element. The tree is
        // handed to the template along with the description, which was read from it.
        std::vector<ObjectDescription> roots = Describe(*tree);
        _store->templates[name] =
            std::make_shared<const Template>(name, std::move(roots.front()), std::move(tree));
    }

    // Builds what the asset refers to first, because Materialise is given the store to work with:
    // if A refers to B, B is stored before A's fields are set. The recursion ends because
    // CheckConfig has refused rings.
    void BuildConfig(const std::string& name) {
        if (_store->configs.contains(name)) {
            return;
        }
        const CheckedFile& c = _configsCheckedFile.at(name);
        for (const std::string& dependency : c.configs) {
            BuildConfig(dependency);
        }
        std::shared_ptr<ConfigAsset> asset = c.configInfo->create();
        asset->SetName(name);
        for (const auto& [entry, value] : c.configFields) {
            try {
                // A field that cannot be set is logged and keeps the value the type gave it; the
                // other fields are still set and the asset is still stored.
                entry->set(*asset, Materialise(*entry, value, _store.get(), nullptr));
            } catch (const std::exception& e) {
                Log::Error(ConfigFile(name) + ": field \"" + entry->name + "\": " + e.what());
            }
        }
        _store->configs[name] = std::move(asset);
    }

    // The registries are not owned and must outlive the loader.
    const ComponentRegistry* _components;
    const ConfigRegistry* _configs;
    // Checking one file can add others to these two maps while references to earlier entries are
    // in use; std::map keeps its elements in place, where a vector or a flat map would not.
    std::map<std::string, CheckedFile> _templates;
    std::map<std::string, CheckedFile> _configsCheckedFile;
    std::map<std::string, std::string> _pictures;  // path: what is wrong with it, or empty
    std::map<std::string, std::vector<DataProblem>> _configChecks;
    // The names being checked right now, outermost first; both stacks are empty between loads that
    // end normally.
    std::vector<std::string> _including;
    std::vector<std::string> _configuring;
    // Shared with the scenes, templates and assets handed out, so it can outlive the loader. It
    // only grows: nothing here removes an entry.
    std::shared_ptr<DataStore> _store = std::make_shared<DataStore>();
};

DataLoader::DataLoader(std::filesystem::path folder, const ComponentRegistry& components,
                       const ConfigRegistry& configs)
    : _state(std::make_unique<State>(std::move(folder), components, configs)) {}

DataLoader::DataLoader(std::filesystem::path folder, RuntimeServices& services)
    : DataLoader(std::move(folder), services.Get<ComponentRegistry>(),
                 services.Get<ConfigRegistry>()) {}

// Defined here because destroying the unique_ptr needs the complete State, which only this source
// file has.
DataLoader::~DataLoader() = default;

// The reference points into State and is valid only as long as that exists.
const std::filesystem::path& DataLoader::GetFolder() const noexcept {
    return _state->folder;
}

// The name given to Guarded is the file that an unforeseen failure is reported against.
DataResult<std::vector<SceneEntry>> DataLoader::LoadBuildList() {
    return Guarded<std::vector<SceneEntry>>("build.json", [&] { return _state->LoadBuildList(); });
}

DataResult<SceneEntry> DataLoader::LoadScene(const std::string& name) {
    return Guarded<SceneEntry>(SceneFile(name), [&] { return _state->LoadScene(name); });
}

DataResult<std::shared_ptr<const Template>> DataLoader::LoadTemplate(const std::string& name) {
    return Guarded<std::shared_ptr<const Template>>(TemplateFile(name),
                                                    [&] { return _state->LoadTemplate(name); });
}

DataResult<std::shared_ptr<const ConfigAsset>> DataLoader::LoadConfig(const std::string& name) {
    return Guarded<std::shared_ptr<const ConfigAsset>>(ConfigFile(name),
                                                       [&] { return _state->LoadConfig(name); });
}

}  // namespace Engine

"""Writes each configuration record's interface and class, in a header of its own."""

from catalogue import least_of, lower_first
from source import header_file, include, indent, source_file

BASES = {"Scriptable": "SearchableScriptableObject", "Prefab": "SearchableMonoBehaviour"}


def member(field):
    return "_" + lower_first(field.name)


def getter(field):
    return f"{field.type if 'manual' in field.modifiers else field.passed_as} {field.name}() const"


def interface(record):
    body = []
    for field in record.fields:
        if field.section:
            body += ["", f"// {field.section}"]
        if "private" not in field.modifiers:
            body += [*field.doc, f"virtual {getter(field)} = 0;"]
    head = f"class {record.interface}" + " : public IRemoteConfig" * bool(record.remote_fields)
    return [*record.doc, head + " {", "public:", *indent([f"virtual ~{record.interface}() = default;", *body]), "};", ""]


def record_class(record):
    stored = [field for field in record.fields if "manual" not in field.modifiers]
    public = [f"{getter(field)} override" + (";" if "manual" in field.modifiers else f" {{ return {member(field)}; }}")
              for field in record.fields if "private" not in field.modifiers]
    public += ["void Update() override;"] * bool(record.remote_fields)
    public += ["/// Brings the amounts and factors that the designer's file holds into their sense.",
               "void CheckFields(const engine::Field& file);"] * bool(record.bounded_fields)
    public += [f"ENGINE_FIELDS({', '.join(map(member, stored))})"]
    return [f"class {record.class_name} final : public {BASES[record.kind]}, public {record.interface} {{",
            "public:", *indent(public), "", "private:",
            *indent(f"{field.type} {member(field)}{{}};" for field in stored), "};"]


def update_definition(record):
    values = "Contexts::sharedInstance().config.remoteConfig().Value"
    return [f"void {record.class_name}::Update() {{",
            f'    const RemoteBinding remote("{record.stem}", {values});',
            *(f'    remote.{read_of(field)}' for field in record.remote_fields),
            "}", ""]


def read_of(field):
    if least_of(field) is not None:
        return f'ReadAtLeast("{field.name}", {member(field)}, {least_of(field)});'
    return f'{"ReadPositive" if "positive" in field.modifiers else "Read"}("{field.name}", {member(field)});'


def check_definition(record):
    return [f"void {record.class_name}::CheckFields(const engine::Field& file) {{",
            *(f'    KeepAtLeast(file, "{field.name}", {member(field)}, {least_of(field)});'
              for field in record.bounded_fields),
            "}", ""]


def remote_record_lookup(records):
    cases = [f"case ConfigComponentsLookup::{record.stem}Config: return entity.{lower_first(record.stem)}Config().value;"
             for record in records]
    return ["std::shared_ptr<IRemoteConfig> RemoteRecordOf(ConfigEntity entity, int componentIndex) {",
            *indent(["switch (componentIndex) {", *cases, "default: return nullptr;", "}"]), "}"]


def record_files(catalogue):
    common = include("ecs/Component.h", "engine/assets/Asset.h", "engine/assets/DesignerFields.h",
                     "model/records/IRemoteConfig.h", "model/records/Searchable.h", "<memory>", "<string>", "<vector>")
    common += ["", "namespace engine { class Field; }"]
    files = {f"config/{record.stem}Config.h": header_file(f"The {record.stem} configuration record.",
                                                          common + record.preamble,
                                                          interface(record) + record_class(record))
             for record in catalogue.records}
    remote = [record for record in catalogue.records if record.remote_fields]
    bounded = [record for record in catalogue.records if record.bounded_fields]
    preamble = include(*dict.fromkeys(f"model/config/{record.stem}Config.h" for record in remote + bounded),
                       "engine/assets/Field.h", "model/Components.h", "model/Contexts.h",
                       "model/records/RemoteBinding.h")
    body = [line for record in remote for line in update_definition(record)]
    body += [line for record in bounded for line in check_definition(record)]
    files["Records.cpp"] = source_file("The remote binding of the records, and their bounds.", preamble,
                                       body + remote_record_lookup(remote))
    files["RemoteRecords.h"] = header_file(
        "Finding the records that take remote values.", include("model/Entities.h", "model/records/IRemoteConfig.h"),
        ["/// The record in one of the entity's components, if it holds one with remote fields; else null.",
         "std::shared_ptr<IRemoteConfig> RemoteRecordOf(ConfigEntity entity, int componentIndex);"])
    return files

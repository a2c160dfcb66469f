#include "bindings/areas.h"
#include "core/files/file_operator.h"
#include "core/files/text_files.h"
#include "script/lua_state.h"

namespace brenix {
namespace {

std::map<int, Value> ElementsOf(const JsonList& list) {
  std::map<int, Value> elements;
  for (int index = 0; index < list.Count(); ++index) elements[index] = list.Get(index);
  return elements;
}

ValueMap MembersOf(const JsonMap& map) {
  ValueMap members;
  for (const std::string& key : map.Keys()) members[key] = map.Get(key);
  return members;
}

}  // namespace

void BindFiles(const LuaTable& library) {
  Enum<FileMode>(library, "FileMode");

  Class<FileStream>(library, "FileStream")
      .Method<&FileStream::Read>("Read")
      .Method<&FileStream::Write>("Write")
      .Method<&FileStream::Close>("Close")
      .Property<&FileStream::Length>("Length")
      .Property<&FileStream::Position>("Position");

  Class<StreamUser>(library, "StreamUser").Method<&StreamUser::Close>("Close");

  Class<TextFileWriter, StreamUser>(library, "TextFileWriter")
      .Method<&TextFileWriter::Write>("Write")
      .Method<&TextFileWriter::WriteLine>("WriteLine");

  Class<TextFileReader, StreamUser>(library, "TextFileReader")
      .Method<&TextFileReader::ReadLine>("ReadLine")
      .Method<&TextFileReader::ReadToEnd>("ReadToEnd");

  Class<BinaryFileWriter, StreamUser>(library, "BinaryFileWriter")
      .Method<&BinaryFileWriter::WriteBytes>("WriteBytes")
      .Method<&BinaryFileWriter::WriteNumber<int32_t>>("WriteInt32")
      .Method<&BinaryFileWriter::WriteNumber<int64_t>>("WriteInt64")
      .Method<&BinaryFileWriter::WriteNumber<float>>("WriteFloat");

  Class<BinaryFileReader, StreamUser>(library, "BinaryFileReader")
      .Method<&BinaryFileReader::ReadBytes>("ReadBytes")
      .Method<&BinaryFileReader::ReadNumber<int32_t>>("ReadInt32")
      .Method<&BinaryFileReader::ReadNumber<int64_t>>("ReadInt64")
      .Method<&BinaryFileReader::ReadNumber<float>>("ReadFloat");

  Class<FileOperator>(library, "FileOperator")
      .StaticProperty<&FileOperator::Instance>("Instance")
      .StaticProperty<&FileOperator::SaveRoot>("SaveRoot")
      .Method<&FileOperator::HasSavedFile>("HasSavedFile")
      .Method<&FileOperator::ReadFileBytes>("ReadFileBytes")
      .Method<&FileOperator::DeleteFile>("DeleteFile")
      .Method<&FileOperator::CreateFileStreamWriter>("CreateFileStreamWriter")
      .Method<&FileOperator::CreateFileStreamReader>("CreateFileStreamReader")
      .Method<&FileOperator::CreateFileBinWriter>("CreateFileBinWriter")
      .Method<&FileOperator::CreateFileBinReader>("CreateFileBinReader")
      .Method<&FileOperator::SaveLimitedLineData>("SaveLimitedLineData");

  Class<FileDescription>(library, "FileDescription")
      .Field<&FileDescription::Name>("Name")
      .Field<&FileDescription::FullName>("FullName")
      .Field<&FileDescription::Extension>("Extension")
      .Field<&FileDescription::Length>("Length");

  Toolbox(library, "MyStrHelper").Static<&MyStrHelper::ReadBytes>("ReadBytes").Static<&MyStrHelper::ReadStr>("ReadStr");

  // No named members, not even inherited ones, which would hide keys of the same name.
  Class<JsonList, JsonList>(library, "JsonList").Index<&JsonList::Get>().Length<&JsonList::Count>().Pairs<ElementsOf>();
  Class<JsonMap, JsonMap>(library, "JsonMap").Index<&JsonMap::Get>().Length<&JsonMap::Count>().Pairs<MembersOf>();

  Toolbox(library, "JsonUtil")
      .Static<&JsonUtil::Deserialize>("Deserialize")
      .Static<&JsonUtil::Serialize>("Serialize")
      .Static<&JsonUtil::getJsonValue>("getJsonValue")
      .Static<&JsonUtil::createDictionary>("createDictionary")
      .Static<&JsonUtil::createList>("createList")
      .Static<&JsonUtil::addToDictionary>("addToDictionary")
      .Static<&JsonUtil::addToList>("addToList")
      .Static<&JsonUtil::resetListVal>("resetListVal");

  const LuaTable jsonHelper = LuaState::Current().NewTable();
  LuaState::Current().Globals().Set("jsonHelper", jsonHelper);
  Toolbox(jsonHelper, "JsonUtil").Static<&FormatJson>("ToJson").Static<&ParseJson>("FromJson");
}

}  // namespace brenix

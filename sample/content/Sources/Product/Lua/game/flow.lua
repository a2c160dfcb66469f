-- Lets a story be told from top to bottom, although each of its steps ends in a callback.
local flow = {}

local function resume(story, ...)
  local sound, failure = coroutine.resume(story, ...)
  if not sound then error(debug.traceback(story, failure), 0) end
end

function flow.run(story)
  resume(coroutine.create(story))
end

-- await(function(done) ... end), or await(object, "Method", ...) for a method whose callback comes last.
-- Answers what the callback is first given.
function flow.await(subject, method, ...)
  local story, results, waiting = coroutine.running(), nil, false
  local function done(...)
    if results then return end
    results = table.pack(...)
    if waiting then resume(story) end
  end
  if method then
    local arguments = table.pack(...)
    arguments[arguments.n + 1] = done
    subject[method](subject, table.unpack(arguments, 1, arguments.n + 1))
  else
    subject(done)
  end
  waiting = not results
  if waiting then coroutine.yield() end
  return table.unpack(results, 1, results.n)
end

return flow
